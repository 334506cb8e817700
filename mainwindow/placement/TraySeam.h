#pragma once
#include <QObject>

class QIcon;
class QMenu;

// The tool's icon in the desktop's notification area. SystemTray shows it with QSystemTrayIcon;
// tests click a fake. The clicks come from the icon only, never from the main window.
class TraySeam : public QObject
{
    Q_OBJECT
public:
    // Shows the icon with its tip; false when the desktop has no notification area to show it in.
    virtual bool Add(const QIcon &icon, const QString &tip) = 0;
    virtual void Remove() = 0;
    // Opens the menu at the pointer and returns once it has closed.
    virtual void PopUp(QMenu &menu) = 0;

signals:
    void DoubleClicked();
    // The right button was released on the icon.
    void RightClicked();
};
