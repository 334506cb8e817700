#include "platform/YieldWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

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

// Counts a wait's looks at its condition, and the timer events the application handles meanwhile.
struct WaitUntil : TimerEventCount {
    int looks = 0;
    bool done = false;
    QDeadlineTimer deadline = QDeadlineTimer::Forever;
    QElapsedTimer clock;

    WaitUntil() { QCoreApplication::instance()->installEventFilter(this); }
    ~WaitUntil() override { QCoreApplication::instance()->removeEventFilter(this); }

    // A timer of the wait's own, gone with it: none fires later, in another test's count.
    void At(int ms, const std::function<void()> &act)
    {
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, act);
        timer->start(ms);
    }

    bool Run()
    {
        clock.start();
        return YieldUntil(
            [this] {
                ++looks;
                return done;
            },
            [this] { return deadline; });
    }
};

// Only the event that clears the condition wakes the wait, and it ends on that event, long before
// its deadline: no clock of its own wakes it in between to look.
TEST(YieldUntil, EndsOnTheEventThatClearsItsCondition)
{
    WaitUntil wait;
    wait.deadline = QDeadlineTimer(60000);
    wait.At(100, [&] { wait.done = true; });
    EXPECT_TRUE(wait.Run());
    EXPECT_FALSE(wait.deadline.hasExpired());
    EXPECT_LE(wait.timerEvents, 2);
    EXPECT_LE(wait.looks, 5);
}

TEST(YieldUntil, EndsAtItsDeadlineWithoutAnEvent)
{
    WaitUntil wait;
    wait.deadline = QDeadlineTimer(100, Qt::PreciseTimer);
    EXPECT_FALSE(wait.Run());
    EXPECT_GE(wait.clock.elapsed(), 100);
    EXPECT_LE(wait.timerEvents, 3);
    EXPECT_LE(wait.looks, 5);

    wait.deadline = QDeadlineTimer(0);
    EXPECT_FALSE(wait.Run());
}

// An event moves the deadline (as a request of the control moves its stall limit): the wait ends
// at the moved one, whether it came later or sooner than the one the wait slept towards. A wait
// that missed a move to sooner would end on the condition that clears long after.
TEST(YieldUntil, EndsAtADeadlineThatMoved)
{
    struct Case {
        const char *name;
        int firstMs;
        int movedMs;
    };
    const Case cases[] = {
        {"later", 60, 250},
        {"sooner", 60000, 80},
        {"from none", -1, 80},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WaitUntil wait;
        wait.deadline = c.firstMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                      : QDeadlineTimer(c.firstMs, Qt::PreciseTimer);
        wait.At(30,
                [&] { wait.deadline = QDeadlineTimer(c.movedMs - wait.clock.elapsed(), Qt::PreciseTimer); });
        wait.At(30000, [&] { wait.done = true; });
        EXPECT_FALSE(wait.Run());
        EXPECT_GE(wait.clock.elapsed(), c.movedMs);
    }
}
