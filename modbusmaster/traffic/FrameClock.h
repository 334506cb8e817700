#pragma once
#include <QTime>
#include <QtGlobal>

// The time of day each frame is stamped with. Reading the local time looks at the time-zone file
// again every time, which a frame cannot afford; the stamp shows whole seconds only, so one reading
// serves every frame of the same second, and a change of zone shows from the next second on.
class FrameClock
{
public:
    QTime Now();

private:
    qint64 second_ = -1; // since the epoch, of the reading kept
    QTime time_;
};
