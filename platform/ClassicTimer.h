#pragma once
#include <QObject>
#include <chrono>
#include <optional>

class TimerQueue;

// A periodic timer with the classic semantics the windows and the control rely on: Enabled and
// Interval are independent properties, setting the interval while enabled restarts the count,
// and an interval of 0 never fires (even while enabled).
//
// It runs on a timer descriptor, not a QTimer: the event loop waits for its timers in whole
// milliseconds and rounds the rest up again each time anything else wakes it, so a QTimer comes up
// to a millisecond late on a busy loop, which the poll cycle's Delay would add to every request.
// The timers of a thread share the descriptor (TimerQueue).
// A tick is delivered after the other events the loop met with it, so that a reply that comes in
// together with its time-out is read first, as with a QTimer. A timer that races no input (one that
// starts a request once the line is quiet) can take its tick at once instead, which spares the loop
// a pass between the tick falling due and the request going out.
class ClassicTimer : public QObject
{
    Q_OBJECT
public:
    enum class Delivery { AfterReadyInput, AtOnce };

    explicit ClassicTimer(QObject *parent = nullptr, int intervalMs = 0,
                          Delivery delivery = Delivery::AfterReadyInput);
    ~ClassicTimer() override;
    ClassicTimer(const ClassicTimer &) = delete;
    ClassicTimer &operator=(const ClassicTimer &) = delete;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, with the count started at `start` rather than now: the first tick falls due once
    // the interval has passed since then, at once when it already has.
    void setEnabledSince(std::chrono::steady_clock::time_point start);
    int Interval() const { return interval_; }
    void setInterval(int intervalMs);

signals:
    void Timer();

private:
    friend class TimerQueue;

    void rearm(std::optional<std::chrono::steady_clock::time_point> start = std::nullopt);
    // Called by the queue once the deadline has passed, the timer out of the queue.
    void FallDue();
    void deliverTick();

    TimerQueue &queue_;
    Delivery delivery_;
    bool enabled_ = false;
    int interval_ = 0;
    // When the next tick falls due, while the timer runs.
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    // Counts the restarts and stops, so that a tick can tell whether it left its timer's count alone.
    unsigned rearms_ = 0;
    bool tickQueued_ = false;
};
