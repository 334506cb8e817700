#include "mainwindow/placement/WindowTray.h"

#include "mainwindow/hosting/TrafficMonitorControl.h"
#include "mainwindow/placement/TraySeam.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"

#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

WindowTray::WindowTray(QWidget &window, TraySeam &tray, TrafficMonitorControl &monitor, MsgbSeam &msgb)
    : window_(window), tray_(tray), monitor_(monitor), msgb_(msgb)
{
    MNU_Minimize.setObjectName(QStringLiteral("MNU_Minimize"));
    MNU_Minimizetotray.setObjectName(QStringLiteral("MNU_Minimizetotray"));
    MNU_Minimizetotray.setCheckable(true);
    connect(&MNU_Minimize, &QAction::triggered, this, &WindowTray::MNU_Minimize_Click);
    connect(&MNU_Minimizetotray, &QAction::triggered, this, &WindowTray::MNU_Minimizetotray_Click);

    MNU_Tray.setObjectName(QStringLiteral("MNU_Tray"));
    QAction *all = MNU_Tray.addAction(QStringLiteral("All"), this, &WindowTray::MNU_Tray_All_Click);
    all->setObjectName(QStringLiteral("MNU_Tray_All"));
    QAction *application = MNU_Tray.addAction(QStringLiteral("Application Window"), this,
                                              &WindowTray::MNU_Tray_Application_Window_Click);
    application->setObjectName(QStringLiteral("MNU_Tray_Application_Window"));
    QAction *monitorItem = MNU_Tray.addAction(QStringLiteral("Monitor Window"), this,
                                              &WindowTray::MNU_Tray_Monitor_Window_Click);
    monitorItem->setObjectName(QStringLiteral("MNU_Tray_Monitor_Window"));

    connect(&tray_, &TraySeam::DoubleClicked, this, &WindowTray::IconDoubleClicked);
    connect(&tray_, &TraySeam::RightClicked, this, &WindowTray::IconRightClicked);
}

void WindowTray::MNU_Minimizetotray_Click()
{
    if (trayMode_) {
        PRO_Remove_Tray_Icon();
        monitor_.Quita_Minimize_to_tray();
        trayMode_ = false;
    } else if (PRO_Add_Tray_Icon()) {
        monitor_.Minimize_to_tray();
        trayMode_ = true;
    }
    // The item toggles its own mark when clicked; the mark follows the option.
    MNU_Minimizetotray.setChecked(trayMode_);
}

void WindowTray::MNU_Minimize_Click()
{
    window_.showMinimized();
}

bool WindowTray::PRO_Add_Tray_Icon()
{
    if (tray_.Add(window_.windowIcon(), QStringLiteral("Quorvex software")))
        return true;
    msgb_.FUN_Show_Msgb(QStringLiteral("Unable to add icon to system tray!"), MsgbStyle::Critical,
                        ProductName);
    return false;
}

void WindowTray::PRO_Remove_Tray_Icon()
{
    tray_.Remove();
}

void WindowTray::Form_WindowStateChange()
{
    if (!window_.isVisible()) {
        // A window in the tray is minimised, as the tray's clicks expect; a window manager may take
        // the state back once the window is hidden (X11).
        if (hiddenForTray_ && !window_.isMinimized())
            window_.setWindowState(window_.windowState() | Qt::WindowMinimized);
        return;
    }
    if (!window_.isMinimized())
        return;
    if (showingBack_) {
        // A window manager may map a window that comes back from the tray as it last had it,
        // minimised (X11): it is restored again.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (showingBack_ && window_.isMinimized())
                    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
            },
            Qt::QueuedConnection);
        return;
    }
    if (!trayMode_)
        return;
    // showMinimized() shows the window after changing its state: it hides once that is done, unless
    // it was restored in between.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!trayMode_ || !window_.isMinimized() || !window_.isVisible())
                return;
            hiddenForTray_ = true;
            window_.hide();
            monitor_.Esconde_ModbusMonitor();
        },
        Qt::QueuedConnection);
}

void WindowTray::IconDoubleClicked()
{
    if (inIconClick_)
        return;
    const QScopedValueRollback<bool> busy(inIconClick_, true);
    const bool wasMinimised = window_.isMinimized();
    if (!window_.isVisible())
        ShowNormal();
    if (wasMinimised && trayMode_ && MonitorHidden())
        monitor_.Visible_ModbusMonitor();
}

void WindowTray::IconRightClicked()
{
    if (inIconClick_)
        return;
    const QScopedValueRollback<bool> busy(inIconClick_, true);
    if (window_.isMinimized() || (trayMode_ && MonitorHidden()))
        tray_.PopUp(MNU_Tray);
}

void WindowTray::MNU_Tray_All_Click()
{
    if (!window_.isVisible())
        ShowNormal();
    if (MonitorHidden())
        monitor_.Visible_ModbusMonitor();
}

void WindowTray::MNU_Tray_Application_Window_Click()
{
    if (!window_.isVisible())
        ShowNormal();
}

void WindowTray::MNU_Tray_Monitor_Window_Click()
{
    if (!monitor_.FUN_monitor())
        monitor_.DLG_Modbus_monitor();
    else if (!monitor_.FUN_Estado_ModbusMonitor())
        monitor_.Visible_ModbusMonitor();
    emit MonitorWindowChosen();
}

// Brought back from the tray, the window comes to the front too. It is back once it is on the
// screen again.
void WindowTray::ShowNormal()
{
    hiddenForTray_ = false;
    showingBack_ = true;
    window_.setWindowState(window_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window_.show();
    window_.activateWindow();
    window_.windowHandle()->installEventFilter(this);
}

bool WindowTray::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed() && !window_.isMinimized()) {
        showingBack_ = false;
        watched->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

// The control holds a monitor window that is not shown.
bool WindowTray::MonitorHidden()
{
    return monitor_.FUN_monitor() && !monitor_.FUN_Estado_ModbusMonitor();
}
