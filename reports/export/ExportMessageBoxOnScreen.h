#pragma once
#include "reports/export/ExportMessageBoxSeam.h"

class QWidget;

// Modal QMessageBoxes over their owner, or over the window active when they open.
class ExportMessageBoxOnScreen : public ExportMessageBoxSeam
{
public:
    explicit ExportMessageBoxOnScreen(QWidget *owner = nullptr) : owner_(owner) {}

    bool AskYesNo(const QString &text, const QString &caption) override;
    void ShowCritical(const QString &text, const QString &caption) override;

private:
    QWidget *Owner() const;

    QWidget *owner_;
};
