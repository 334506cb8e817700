#pragma once
#include <QString>

// The platform's message box as the export shows it. ExportMessageBoxOnScreen shows a real one;
// tests answer it.
class ExportMessageBoxSeam
{
public:
    virtual ~ExportMessageBoxSeam() = default;
    // Yes and No, no icon; true for Yes.
    virtual bool AskYesNo(const QString &text, const QString &caption) = 0;
    // The critical icon and an OK button.
    virtual void ShowCritical(const QString &text, const QString &caption) = 0;
};
