#pragma once
#include "mainwindow/placement/WindowTray.h"

#include <QEvent>
#include <QMainWindow>

// A plain main window that tells the tray of its state changes, as the tool's window does.
class TrayTestWindow : public QMainWindow
{
public:
    WindowTray *tray = nullptr;

protected:
    void changeEvent(QEvent *event) override
    {
        QMainWindow::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && tray)
            tray->Form_WindowStateChange();
    }
};
