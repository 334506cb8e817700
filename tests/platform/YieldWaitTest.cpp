#include "platform/YieldWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(YieldWait, YieldOnceRunsPendingEvents)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    YieldOnce();
    EXPECT_TRUE(ran);
}

TEST(YieldWait, SeesAConditionClearedByAnEvent)
{
    bool waiting = true;
    QTimer::singleShot(50, [&] { waiting = false; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(YieldWhile([&] { return waiting; }));
    EXPECT_GE(clock.elapsed(), 40);
}

TEST(YieldWait, HonoursTheDeadline)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(YieldWhile([] { return true; }, 100));
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_LT(clock.elapsed(), 3000);

    clock.restart();
    YieldFor(60);
    EXPECT_GE(clock.elapsed(), 60);
    YieldFor(-5);
}

// A waiting loop must sleep between looks: a spinning one would test its condition many thousand
// times in 200 ms.
TEST(YieldWait, DoesNotSpin)
{
    int looks = 0;
    QElapsedTimer clock;
    clock.start();
    YieldWhile(
        [&] {
            ++looks;
            return clock.elapsed() < 200;
        },
        -1);
    EXPECT_GE(looks, 2);
    EXPECT_LT(looks, 300);
}

// Counts the timer events the whole application handles.
struct TimerEventCount : QObject {
    int timerEvents = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        timerEvents += event->type() == QEvent::Timer;
        return false;
    }
};

// A pause has no condition to look at: only its deadline wakes it, so it ends on time rather than
// at the next wake-up of a clock of its own.
TEST(YieldWait, APauseWakesOnlyAtItsDeadline)
{
    TimerEventCount count;
    QCoreApplication::instance()->installEventFilter(&count);
    QElapsedTimer clock;
    clock.start();
    YieldFor(100);
    EXPECT_GE(clock.elapsed(), 100);
    QCoreApplication::instance()->removeEventFilter(&count);
    EXPECT_LE(count.timerEvents, 2);
}
