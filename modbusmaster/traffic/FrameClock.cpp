/*
 * Caches the local time of day per epoch second and converts again only when the second changes.
 */
#include "modbusmaster/traffic/FrameClock.h"

#include <QDateTime>

QTime FrameClock::Now()
{
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != second_) {
        second_ = second;
        time_ = QDateTime::fromSecsSinceEpoch(second).time();
    }
    return time_;
}
