/*
 * Shows Qt's page-setup dialog modally over a window; returns true only when it is accepted.
 */
#include "reports/pagesetup/PageSetupOnScreen.h"

#include <QApplication>
#include <QPageSetupDialog>

bool PageSetupOnScreen::ShowPageSetup(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, owner_ ? owner_ : QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
