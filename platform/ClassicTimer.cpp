#include "platform/ClassicTimer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace
{

int NewTimerDescriptor()
{
    const int descriptor = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "timerfd_create");
    return descriptor;
}

timespec TimeSpecOf(std::chrono::nanoseconds time)
{
    return {static_cast<time_t>(time.count() / 1'000'000'000),
            static_cast<long>(time.count() % 1'000'000'000)};
}

} // namespace

ClassicTimer::ClassicTimer(QObject *parent, int intervalMs, Delivery delivery)
    : QObject(parent), descriptor_(NewTimerDescriptor()), notifier_(descriptor_, QSocketNotifier::Read),
      delivery_(delivery), interval_(std::max(intervalMs, 0))
{
    connect(&notifier_, &QSocketNotifier::activated, this, &ClassicTimer::expired);
}

ClassicTimer::~ClassicTimer()
{
    notifier_.setEnabled(false);
    close(descriptor_);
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

// Every change of either property starts the count anew, as the classic timer does. The notifier
// stays on: switching it wakes the loop, and a stopped descriptor never becomes readable.
void ClassicTimer::rearm(std::optional<std::chrono::steady_clock::time_point> start)
{
    const bool running = enabled_ && interval_ > 0;
    // A stopped descriptor holds no expiries, and no tick of it waits.
    if (!running && !armed_)
        return;
    itimerspec period{};
    int flags = 0;
    if (running) {
        const std::chrono::milliseconds interval(interval_);
        period.it_interval = TimeSpecOf(interval);
        period.it_value = period.it_interval;
        if (start) {
            // The steady clock is the descriptor's monotonic one. A zero time would stop it.
            period.it_value = TimeSpecOf(std::max<std::chrono::nanoseconds>(
                (*start + interval).time_since_epoch(), std::chrono::nanoseconds(1)));
            flags = TFD_TIMER_ABSTIME;
        }
    }
    timerfd_settime(descriptor_, flags, &period, nullptr);
    armed_ = running;
    tickQueued_ = false;
}

// Setting the descriptor drops the expiries it had counted, and a tick queued before is dropped
// with them, so a tick the loop saw before the timer was stopped or restarted is not delivered.
// After ready input, the tick waits for the loop's next pass: notifiers that the loop found ready
// together with the timer's, such as the serial port's, are handled first, whatever order they
// were registered in.
void ClassicTimer::expired()
{
    std::uint64_t expiries = 0;
    if (read(descriptor_, &expiries, sizeof expiries) != sizeof expiries || expiries == 0 || tickQueued_)
        return;
    if (delivery_ == Delivery::AtOnce) {
        emit Timer();
        return;
    }
    tickQueued_ = true;
    QMetaObject::invokeMethod(this, &ClassicTimer::deliverTick, Qt::QueuedConnection);
}

void ClassicTimer::deliverTick()
{
    if (std::exchange(tickQueued_, false))
        emit Timer();
}
