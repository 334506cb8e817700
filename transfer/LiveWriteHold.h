#pragma once
#include <QWidget>

// For as long as a live write waits: the settings grid takes no input, so no second edit starts,
// and `waiting`, the flag the window's commands check, is set.
class LiveWriteHold
{
public:
    LiveWriteHold(QWidget &FLX_Settings, bool &waiting) : FLX_Settings_(FLX_Settings), waiting_(waiting)
    {
        FLX_Settings_.setEnabled(false);
        waiting_ = true;
    }
    ~LiveWriteHold()
    {
        waiting_ = false;
        FLX_Settings_.setEnabled(true);
    }
    LiveWriteHold(const LiveWriteHold &) = delete;
    LiveWriteHold &operator=(const LiveWriteHold &) = delete;

private:
    QWidget &FLX_Settings_;
    bool &waiting_;
};
