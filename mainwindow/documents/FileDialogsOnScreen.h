#pragma once
#include "mainwindow/documents/FileDialogSeam.h"

class QWidget;

// Qt's own file dialog rather than the desktop's, so that the Open dialog can carry its read-only
// box and tests can drive both like a user. Names are listed under a filter whatever their letter
// case, as the tool finds its files. Without an owner given, a dialog belongs to the window active
// when it opens.
class FileDialogsOnScreen : public FileDialogSeam
{
public:
    explicit FileDialogsOnScreen(QWidget *owner = nullptr) : owner_(owner) {}

    bool ShowOpen(CommonDialog &dialog) override;
    bool ShowSave(CommonDialog &dialog) override;

private:
    QWidget *Owner() const;

    QWidget *owner_;
};
