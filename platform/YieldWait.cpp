#include "platform/YieldWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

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

void YieldFor(int milliseconds)
{
    YieldWhile([] { return true; }, std::max(milliseconds, 0));
}
