#pragma once
#include "reports/export/ExportDialogSeam.h"

class QWidget;

// Qt's own save dialog rather than the desktop's, so that tests drive it like a user. Without an
// owner given, it belongs to the window active when it opens.
class ExportDialogOnScreen : public ExportDialogSeam
{
public:
    explicit ExportDialogOnScreen(QWidget *owner = nullptr) : owner_(owner) {}

    bool ShowSave(ExportDialog &dialog) override;

private:
    QWidget *owner_;
};
