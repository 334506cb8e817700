#pragma once
#include "values/grid/SettingsGridView.h"

// For as long as a live write waits: the settings grid takes no input, so no second edit starts,
// and `waiting`, the flag the window's commands check, is set.
class LiveWriteHold
{
public:
    LiveWriteHold(SettingsGridView &grid, bool &waiting) : grid_(grid), waiting_(waiting)
    {
        grid_.SetTakesInput(false);
        waiting_ = true;
    }
    ~LiveWriteHold()
    {
        waiting_ = false;
        grid_.SetTakesInput(true);
    }
    LiveWriteHold(const LiveWriteHold &) = delete;
    LiveWriteHold &operator=(const LiveWriteHold &) = delete;

private:
    SettingsGridView &grid_;
    bool &waiting_;
};
