#include "platform/YieldWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace
{
// Longest time a wait sleeps before it looks at its condition and deadline again.
constexpr int WakeUpMs = 5;
} // namespace

void YieldOnce()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool YieldWhile(const std::function<bool()> &keepWaiting, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The wake-up timer bounds each blocking wait; processEvents with a time limit would drop
    // WaitForMoreEvents and spin.
    QTimer wakeUp;
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.start(WakeUpMs);
    while (keepWaiting()) {
        if (timeoutMs >= 0 && clock.elapsed() >= timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool YieldUntil(const std::function<bool()> &done, const std::function<QDeadlineTimer()> &deadline)
{
    QTimer wakeUp;
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.setSingleShot(true);
    QDeadlineTimer armed = QDeadlineTimer::Forever;
    while (!done()) {
        const QDeadlineTimer until = deadline();
        if (until.hasExpired())
            return false;
        // A timer that fired a little early is armed again for what is left.
        if (until.isForever())
            wakeUp.stop();
        else if (until != armed || !wakeUp.isActive())
            wakeUp.start(std::chrono::ceil<std::chrono::milliseconds>(until.remainingTimeAsDuration()));
        armed = until;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Nothing to look at before the deadline, so only the deadline wakes the wait: it ends on time,
// not at the next wake-up of a condition's clock.
void YieldFor(int milliseconds)
{
    const QDeadlineTimer end(std::max(milliseconds, 0), Qt::PreciseTimer);
    YieldUntil([] { return false; }, [end] { return end; });
}
