#pragma once
#include <QString>

// The platform's standard message box: a notice with an OK button only, or a question with Yes
// and No. StandardMessageBox shows a real one; tests answer it.
class MessageBoxSeam
{
public:
    virtual ~MessageBoxSeam() = default;
    virtual void ShowNotice(const QString &text) = 0;
    // True for Yes.
    virtual bool AskYesNo(const QString &text, const QString &caption) = 0;
};
