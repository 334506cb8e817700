#include "platform/TimerQueue.h"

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

thread_local TimerQueue *queueOfThread = nullptr;
thread_local int timersOfThread = 0;

} // namespace

TimerQueue &TimerQueue::Join()
{
    if (!queueOfThread)
        queueOfThread = new TimerQueue;
    ++timersOfThread;
    return *queueOfThread;
}

void TimerQueue::Leave()
{
    if (--timersOfThread > 0)
        return;
    TimerQueue *queue = std::exchange(queueOfThread, nullptr);
    // The last timer may go in a tick: the queue then goes once it is done with the ticks.
    if (queue->ticking_ > 0)
        queue->left_ = true;
    else
        delete queue;
}

TimerQueue::TimerQueue() : descriptor_(NewTimerDescriptor()), notifier_(descriptor_, QSocketNotifier::Read)
{
    connect(&notifier_, &QSocketNotifier::activated, this, &TimerQueue::expired);
}

TimerQueue::~TimerQueue()
{
    notifier_.setEnabled(false);
    close(descriptor_);
}

std::vector<TimerQueue::Entry>::iterator TimerQueue::entryOf(const ClassicTimer &timer)
{
    return std::find_if(waiting_.begin(), waiting_.end(), [&](const Entry &e) { return e.timer == &timer; });
}

void TimerQueue::Schedule(ClassicTimer &timer, Clock::time_point deadline)
{
    const auto entry = entryOf(timer);
    if (entry == waiting_.end())
        waiting_.push_back({deadline, &timer});
    else
        entry->deadline = deadline;
    armForEarliest();
}

// The descriptor is left as it was: a stop is mostly followed at once by a start (a reply stops
// its time-outs and starts the Delay), which sets it anyway. Left set for the stopped timer's
// deadline, it only wakes the loop once, early, and is set then for the earliest left.
void TimerQueue::Cancel(ClassicTimer &timer)
{
    const auto entry = entryOf(timer);
    if (entry != waiting_.end())
        waiting_.erase(entry);
}

std::vector<TimerQueue::Entry>::iterator TimerQueue::earliestEntry()
{
    return std::min_element(waiting_.begin(), waiting_.end(),
                            [](const Entry &a, const Entry &b) { return a.deadline < b.deadline; });
}

// Setting the descriptor drops the expiry it had counted, so the loop finds it readable only once
// the deadline it was last set for has passed.
void TimerQueue::armForEarliest()
{
    const auto earliest = earliestEntry();
    const std::optional<Clock::time_point> wanted =
        earliest == waiting_.end() ? std::nullopt : std::optional(earliest->deadline);
    if (wanted == armedFor_)
        return;
    itimerspec setting{};
    if (wanted) {
        // The steady clock is the descriptor's monotonic one. A zero time would stop it.
        setting.it_value = TimeSpecOf(
            std::max<std::chrono::nanoseconds>(wanted->time_since_epoch(), std::chrono::nanoseconds(1)));
    }
    timerfd_settime(descriptor_, TFD_TIMER_ABSTIME, &setting, nullptr);
    armedFor_ = wanted;
}

// The timers whose deadlines have passed fall due, earliest first. Each leaves the queue as it
// falls due and comes back for its next period only if its tick leaves it running. A tick may stop,
// restart or destroy any timer, so each is looked up again when its turn comes: a timer stopped or
// restarted before its turn does not fall due. The descriptor is read only after the ticks, so that
// a tick that sends a request does not wait for it.
void TimerQueue::expired()
{
    const Clock::time_point now = Clock::now();
    armedFor_.reset(); // it was set for one deadline, which has passed
    // Bounded by the timers due at the start: one that a tick sets due again waits for the next pass.
    auto due =
        std::count_if(waiting_.begin(), waiting_.end(), [&](const Entry &e) { return e.deadline <= now; });
    ++ticking_;
    for (; due > 0; --due) {
        const auto next = earliestEntry();
        if (next == waiting_.end() || next->deadline > now)
            break;
        ClassicTimer *timer = next->timer;
        waiting_.erase(next);
        timer->FallDue();
    }
    if (--ticking_ == 0 && left_) {
        delete this;
        return;
    }
    if (armedFor_) // set again meanwhile, which dropped the expiry
        return;
    std::uint64_t expiries = 0;
    [[maybe_unused]] const ssize_t read = ::read(descriptor_, &expiries, sizeof expiries);
    armForEarliest();
}
