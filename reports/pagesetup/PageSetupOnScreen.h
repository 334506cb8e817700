#pragma once
#include "reports/pagesetup/PageSetupSeam.h"

class QWidget;

// QPageSetupDialog over its owner, or over the window active when it opens.
class PageSetupOnScreen : public PageSetupSeam
{
public:
    explicit PageSetupOnScreen(QWidget *owner = nullptr) : owner_(owner) {}

    bool ShowPageSetup(QPrinter &printer) override;

private:
    QWidget *owner_;
};
