#pragma once
#include "mainwindow/placement/TraySeam.h"

#include <QSystemTrayIcon>

class SystemTray : public TraySeam
{
    Q_OBJECT
public:
    SystemTray();

    // An icon without an image would show as nothing: a null icon gives a standard one.
    bool Add(const QIcon &icon, const QString &tip) override;
    void Remove() override;
    void PopUp(QMenu &menu) override;

private:
    QSystemTrayIcon icon_;
};
