/*
 * Wraps one QSystemTrayIcon: its double-click and context activations become the TraySeam signals,
 * it is shown and hidden on request, and a given menu opens at the pointer.
 */
#include "mainwindow/placement/SystemTray.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QStyle>

SystemTray::SystemTray()
{
    // No context menu of the icon's own: the tool decides when its menu opens.
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit DoubleClicked();
        else if (reason == QSystemTrayIcon::Context)
            emit RightClicked();
    });
}

bool SystemTray::Add(const QIcon &icon, const QString &tip)
{
    // With no tray, neither icon nor tip is set and false tells WindowTray to keep tray mode off.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    icon_.setIcon(icon.isNull() ? QApplication::style()->standardIcon(QStyle::SP_ComputerIcon) : icon);
    icon_.setToolTip(tip);
    icon_.show();
    return true;
}

void SystemTray::Remove()
{
    icon_.hide();
}

void SystemTray::PopUp(QMenu &menu)
{
    // exec blocks until the menu closes, so WindowTray's inIconClick_ guard covers the whole
    // pop-up.
    menu.exec(QCursor::pos());
}
