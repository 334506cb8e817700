/*
 * Shows the seam's notice and yes/no question as modal Qt message boxes; exec() blocks the caller
 * until the box is closed.
 */
#include "platform/StandardMessageBox.h"

#include <QMessageBox>

StandardMessageBox::StandardMessageBox(const QString &noticeCaption) : noticeCaption_(noticeCaption) {}

void StandardMessageBox::ShowNotice(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, noticeCaption_, text, QMessageBox::Ok);
    box.exec();
}

bool StandardMessageBox::AskYesNo(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
    // Anything but Yes reads as false.
    return box.exec() == QMessageBox::Yes;
}
