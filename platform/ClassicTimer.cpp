#include "platform/ClassicTimer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <system_error>
#include <unistd.h>

namespace
{

int NewTimerDescriptor()
{
    const int descriptor = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "timerfd_create");
    return descriptor;
}

} // namespace

ClassicTimer::ClassicTimer(QObject *parent, int intervalMs)
    : QObject(parent), descriptor_(NewTimerDescriptor()), notifier_(descriptor_, QSocketNotifier::Read),
      interval_(std::max(intervalMs, 0))
{
    notifier_.setEnabled(false);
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

// Every change of either property starts the count anew, as the classic timer does. The notifier
// is on only while the timer runs; turned on, it joins the GLib loop's watch list behind the serial
// port's, so that a reply that comes in together with its time-out is read first, as with a QTimer.
void ClassicTimer::rearm()
{
    const bool running = enabled_ && interval_ > 0;
    itimerspec period{};
    if (running) {
        period.it_value = {interval_ / 1000, static_cast<long>(interval_ % 1000) * 1'000'000};
        period.it_interval = period.it_value;
    }
    timerfd_settime(descriptor_, 0, &period, nullptr);
    notifier_.setEnabled(running);
}

// Setting the descriptor drops the expiries it had counted, so a tick the loop saw before the
// timer was stopped or restarted finds nothing to read and is not delivered.
void ClassicTimer::expired()
{
    std::uint64_t expiries = 0;
    if (read(descriptor_, &expiries, sizeof expiries) == sizeof expiries && expiries > 0)
        emit Timer();
}
