/*
 * Implements the message-box seam with QMessageBoxes that run modally through exec, each parented
 * to Owner().
 */
#include "reports/export/ExportMessageBoxOnScreen.h"

#include <QApplication>
#include <QMessageBox>

QWidget *ExportMessageBoxOnScreen::Owner() const
{
    // activeWindow returns null when no application window is active, and the box then opens
    // without a parent.
    return owner_ ? owner_ : QApplication::activeWindow();
}

bool ExportMessageBoxOnScreen::AskYesNo(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, Owner());
    return box.exec() == QMessageBox::Yes;
}

void ExportMessageBoxOnScreen::ShowCritical(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, Owner());
    box.exec();
}
