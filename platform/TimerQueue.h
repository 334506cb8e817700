#pragma once
#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <optional>
#include <vector>

class ClassicTimer;

// The classic timers of one thread share one timer descriptor, armed for the earliest of their
// deadlines (after a stop, perhaps for an earlier one, which costs one early wake). The event
// loop polls every descriptor it watches each time it wakes, and on a serial line it wakes for
// every few bytes of a reply; one descriptor for all the timers keeps that cheap.
class TimerQueue : public QObject
{
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    // The queue of the calling thread, made with its first timer and gone with its last.
    static TimerQueue &Join();
    static void Leave();

    // The timer falls due at `deadline` (again, if it was waiting already); the queue calls its
    // FallDue once the deadline has passed.
    void Schedule(ClassicTimer &timer, Clock::time_point deadline);
    void Cancel(ClassicTimer &timer);

private:
    struct Entry {
        Clock::time_point deadline;
        ClassicTimer *timer;
    };

    TimerQueue();
    ~TimerQueue() override;
    std::vector<Entry>::iterator entryOf(const ClassicTimer &timer);
    std::vector<Entry>::iterator earliestEntry();
    void armForEarliest();
    void expired();

    int descriptor_;
    QSocketNotifier notifier_;
    std::vector<Entry> waiting_; // a handful of timers: a list beats a heap
    std::optional<Clock::time_point> armedFor_;
    int ticking_ = 0;   // ticks being delivered, one within another when a tick runs a loop
    bool left_ = false; // the thread's last timer went during a tick
};
