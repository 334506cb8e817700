/*
 * Implements Shell by passing each target straight to QDesktopServices::openUrl, with its result
 * ignored.
 */
#include "mainwindow/help/DesktopShell.h"

#include <QDesktopServices>

void DesktopShell::Open(const QUrl &target)
{
    QDesktopServices::openUrl(target);
}
