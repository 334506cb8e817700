#include "platform/ClassicTimer.h"

#include <algorithm>

ClassicTimer::ClassicTimer(QObject *parent, int intervalMs)
    : QObject(parent), timer_(this), interval_(std::max(intervalMs, 0))
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClassicTimer::Timer);
}

void ClassicTimer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    rearm();
}

void ClassicTimer::setInterval(int intervalMs)
{
    interval_ = std::max(intervalMs, 0);
    rearm();
}

// Every change of either property starts the count anew, as the classic timer does.
void ClassicTimer::rearm()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}
