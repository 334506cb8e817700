#pragma once
#include "mainwindow/placement/TraySeam.h"

#include <QIcon>
#include <functional>

// A tray icon that a test clicks. Without a tray (available false) the icon cannot be added.
class FakeTray : public TraySeam
{
public:
    bool Add(const QIcon &icon, const QString &tip) override
    {
        if (!available)
            return false;
        shown = true;
        shownTip = tip;
        shownIcon = icon;
        return true;
    }
    void Remove() override { shown = false; }
    void PopUp(QMenu &menu) override
    {
        poppedUp = &menu;
        ++popUps;
        if (whilePoppedUp)
            whilePoppedUp();
    }

    bool available = true;
    bool shown = false;
    QString shownTip;
    QIcon shownIcon;
    QMenu *poppedUp = nullptr;
    int popUps = 0;
    // Runs while the menu is open, as events served by the menu's own loop.
    std::function<void()> whilePoppedUp;
};
