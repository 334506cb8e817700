#include "platform/ClassicTimer.h"

#include "platform/TimerQueue.h"

#include <QPointer>
#include <algorithm>
#include <utility>

ClassicTimer::ClassicTimer(QObject *parent, int intervalMs, Delivery delivery)
    : QObject(parent), queue_(TimerQueue::Join()), delivery_(delivery), interval_(std::max(intervalMs, 0))
{
}

ClassicTimer::~ClassicTimer()
{
    queue_.Cancel(*this);
    TimerQueue::Leave();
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

void ClassicTimer::setEnabledSince(std::chrono::steady_clock::time_point start)
{
    enabled_ = true;
    rearm(start);
}

// Every change of either property starts the count anew, as the classic timer does, and drops a
// tick that fell due before it and was not delivered yet.
void ClassicTimer::rearm(std::optional<std::chrono::steady_clock::time_point> start)
{
    ++rearms_;
    tickQueued_ = false;
    if (!enabled_ || interval_ == 0) {
        if (std::exchange(deadline_, std::nullopt))
            queue_.Cancel(*this);
        return;
    }
    deadline_ = start.value_or(std::chrono::steady_clock::now()) + std::chrono::milliseconds(interval_);
    queue_.Schedule(*this, *deadline_);
}

// A timer that takes its tick at once ticks here; another waits for the loop's next pass, so that
// notifiers the loop found ready together with the timer's, such as the serial port's, are handled
// first, whatever order they were registered in. A timer that its tick leaves running on the same
// count falls due again one interval on, or the first interval on that is still to come when the
// tick took longer than that.
void ClassicTimer::FallDue()
{
    const unsigned rearmsBefore = rearms_;
    if (delivery_ == Delivery::AtOnce) {
        const QPointer<ClassicTimer> alive(this);
        emit Timer();
        if (!alive)
            return;
    } else if (!tickQueued_) {
        tickQueued_ = true;
        QMetaObject::invokeMethod(this, &ClassicTimer::deliverTick, Qt::QueuedConnection);
    }
    if (rearms_ != rearmsBefore)
        return;
    const auto interval = std::chrono::milliseconds(interval_);
    const auto late = std::chrono::steady_clock::now() - *deadline_;
    deadline_ = *deadline_ + interval * (late / interval + 1);
    queue_.Schedule(*this, *deadline_);
}

void ClassicTimer::deliverTick()
{
    if (std::exchange(tickQueued_, false))
        emit Timer();
}
