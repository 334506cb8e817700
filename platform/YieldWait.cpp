#include "platform/YieldWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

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

// Nothing to look at before the deadline, so only the deadline wakes the wait: it ends on time,
// not at the next wake-up of a condition's clock.
void YieldFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    QTimer deadline;
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.setSingleShot(true);
    while (clock.elapsed() < milliseconds) {
        if (!deadline.isActive())
            deadline.start(int(milliseconds - clock.elapsed()));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}
