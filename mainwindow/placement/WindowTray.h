#pragma once
#include <QAction>
#include <QMenu>
#include <QObject>

class MsgbSeam;
class QWidget;
class TraySeam;
class TrafficMonitorControl;

// The option to minimise the main window to the tray, the tray icon with its menu, and the items
// of the Windows menu. The traffic monitor follows the main window into the tray and back.
//
// How the main window wires it: it puts MNU_Minimize and MNU_Minimizetotray (connected here) in its
// "&Windows" menu; its changeEvent passes each QEvent::WindowStateChange to Form_WindowStateChange;
// its close request and its unload call PRO_Remove_Tray_Icon while TrayMode() is set; it checks the
// monitor's menu item at MonitorWindowChosen.
class WindowTray : public QObject
{
    Q_OBJECT
public:
    WindowTray(QWidget &window, TraySeam &tray, TrafficMonitorControl &monitor, MsgbSeam &msgb);

    // The option is on and the icon shown; off at every start.
    bool TrayMode() const { return trayMode_; }

    // Switches the option. Without a tray to show the icon in, the option stays off: a window
    // minimised to a tray that is not there could not be brought back.
    void MNU_Minimizetotray_Click();
    void MNU_Minimize_Click();
    void PRO_Remove_Tray_Icon();
    // Minimised while the option is on, the window leaves the screen and the task bar, and the
    // monitor hides with it.
    void Form_WindowStateChange();

    void MNU_Tray_All_Click();
    void MNU_Tray_Application_Window_Click();
    void MNU_Tray_Monitor_Window_Click();

    QAction MNU_Minimize{QStringLiteral("&Minimize")};
    QAction MNU_Minimizetotray{QStringLiteral("Minimize to &tray")};
    // Opens only as the tray icon's pop-up.
    QMenu MNU_Tray{QStringLiteral("Tray")};

signals:
    // The tray's Monitor Window item has opened the monitor or shown it.
    void MonitorWindowChosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool PRO_Add_Tray_Icon();
    void IconDoubleClicked();
    void IconRightClicked();
    void ShowNormal();
    bool MonitorHidden();

    QWidget &window_;
    TraySeam &tray_;
    TrafficMonitorControl &monitor_;
    MsgbSeam &msgb_;
    bool trayMode_ = false;
    bool hiddenForTray_ = false;
    bool showingBack_ = false;
    // A click that comes while the pop-up menu of the one before is open is ignored.
    bool inIconClick_ = false;
};
