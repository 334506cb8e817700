#include "platform/ClassicTimer.h"
#include "platform/YieldWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

// Counts the ticks of a timer and the time of the first one after Restart().
struct TickCounter {
    explicit TickCounter(ClassicTimer &timer)
    {
        QObject::connect(&timer, &ClassicTimer::Timer, [this] {
            if (ticks++ == 0)
                firstTickMs = clock.elapsed();
        });
        clock.start();
    }
    void Restart()
    {
        ticks = 0;
        clock.restart();
    }
    bool WaitForTicks(int count)
    {
        return YieldWhile([&] { return ticks < count; }, 5000);
    }

    int ticks = 0;
    qint64 firstTickMs = -1;
    QElapsedTimer clock;
};

} // namespace

TEST(ClassicTimer, EnabledAndIntervalAreIndependent)
{
    ClassicTimer timer(nullptr, 20);
    TickCounter counter(timer);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 20);
    timer.setInterval(10);
    EXPECT_FALSE(timer.Enabled());
    YieldFor(60);
    EXPECT_EQ(counter.ticks, 0);

    timer.setEnabled(true);
    EXPECT_TRUE(counter.WaitForTicks(3));

    timer.setEnabled(false);
    const int ticksWhenStopped = counter.ticks;
    YieldFor(60);
    EXPECT_EQ(counter.ticks, ticksWhenStopped);
    EXPECT_EQ(timer.Interval(), 10);
}

TEST(ClassicTimer, ZeroIntervalNeverFiresUntilAnIntervalIsSet)
{
    ClassicTimer timer;
    TickCounter counter(timer);
    timer.setEnabled(true);
    YieldFor(60);
    EXPECT_EQ(counter.ticks, 0);
    EXPECT_TRUE(timer.Enabled());

    timer.setInterval(-5);
    EXPECT_EQ(timer.Interval(), 0);
    YieldFor(30);
    EXPECT_EQ(counter.ticks, 0);

    timer.setInterval(10);
    EXPECT_TRUE(counter.WaitForTicks(1));
    timer.setInterval(0);
    const int ticksWhenZeroed = counter.ticks;
    YieldFor(60);
    EXPECT_EQ(counter.ticks, ticksWhenZeroed);
}

// Setting the interval, or Enabled again, on a running timer starts its count anew: the next tick
// comes a full interval later, not at the time the old count would have reached.
TEST(ClassicTimer, SettingARunningTimerRestartsTheCount)
{
    for (const bool byInterval : {true, false}) {
        ClassicTimer timer(nullptr, 200);
        TickCounter counter(timer);
        timer.setEnabled(true);
        YieldFor(120);
        counter.Restart();
        if (byInterval)
            timer.setInterval(200);
        else
            timer.setEnabled(true);
        ASSERT_TRUE(counter.WaitForTicks(1));
        EXPECT_GE(counter.firstTickMs, 190) << (byInterval ? "setInterval" : "setEnabled");
    }
}

// A tick that fell due while the loop was busy is not delivered once the timer was stopped or
// restarted before the loop got to it.
namespace
{

void ExpectATickDueWhileBusyDroppedByAStopOrARestart(ClassicTimer::Delivery delivery)
{
    for (const bool restart : {false, true}) {
        ClassicTimer timer(nullptr, 10, delivery);
        TickCounter counter(timer);
        timer.setEnabled(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        if (restart)
            timer.setInterval(500);
        else
            timer.setEnabled(false);
        YieldFor(100);
        EXPECT_EQ(counter.ticks, 0) << (restart ? "restarted" : "stopped");
    }
}

} // namespace

TEST(ClassicTimer, TickDueWhileTheLoopWasBusyIsDroppedByAStopOrARestart)
{
    ExpectATickDueWhileBusyDroppedByAStopOrARestart(ClassicTimer::Delivery::AfterReadyInput);
}

// Input that the loop finds ready together with a tick is handled first, even from a notifier
// registered after the timer started: stopping the timer there drops the tick (a reply that comes
// in with its time-out is read, and the time-out is not delivered).
TEST(ClassicTimer, InputReadyWithATickIsHandledFirst)
{
    ClassicTimer timer(nullptr, 10);
    timer.setEnabled(true);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    QSocketNotifier input(pipeEnds[0], QSocketNotifier::Read);
    QStringList order;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char byte = 0;
        EXPECT_EQ(read(pipeEnds[0], &byte, 1), 1);
        order << QStringLiteral("input");
        timer.setEnabled(false);
    });
    QObject::connect(&timer, &ClassicTimer::Timer, [&] { order << QStringLiteral("tick"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(write(pipeEnds[1], "x", 1), 1);
    YieldFor(50);
    EXPECT_EQ(order, QStringList{QStringLiteral("input")});
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

// A timer that takes its tick at once ticks like any other, and a tick that fell due while the
// loop was busy is still dropped by a stop or a restart.
TEST(ClassicTimer, ATickTakenAtOnceKeepsTheClassicSemantics)
{
    ClassicTimer ticking(nullptr, 10, ClassicTimer::Delivery::AtOnce);
    TickCounter counter(ticking);
    ticking.setEnabled(true);
    EXPECT_TRUE(counter.WaitForTicks(3));
    ticking.setEnabled(false);

    ExpectATickDueWhileBusyDroppedByAStopOrARestart(ClassicTimer::Delivery::AtOnce);
}

// A count started earlier than now falls due that much sooner: at once when the interval has already
// passed since its start (an hour's interval ticks within the wait), and not before the interval
// when it starts now.
TEST(ClassicTimer, ACountStartedEarlierFallsDueFromItsStart)
{
    ClassicTimer timer(nullptr, 3600 * 1000);
    TickCounter counter(timer);
    timer.setEnabledSince(std::chrono::steady_clock::now() - std::chrono::hours(2));
    EXPECT_TRUE(timer.Enabled());
    ASSERT_TRUE(YieldWhile([&] { return counter.ticks == 0; }, 60000));

    timer.setInterval(200);
    counter.Restart();
    timer.setEnabledSince(std::chrono::steady_clock::now());
    ASSERT_TRUE(counter.WaitForTicks(1));
    EXPECT_GE(counter.firstTickMs, 190);
}

namespace
{

int OpenDescriptors()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

} // namespace

// The event loop polls every descriptor it watches each time it wakes: the timers of a thread wait
// on one between them, however many there are and whichever run.
TEST(ClassicTimer, TheTimersOfAThreadShareOneDescriptor)
{
    ClassicTimer first(nullptr, 10);
    const int before = OpenDescriptors();
    std::vector<std::unique_ptr<ClassicTimer>> more;
    for (int i = 0; i < 8; ++i) {
        more.push_back(std::make_unique<ClassicTimer>(nullptr, 10 + i, ClassicTimer::Delivery::AtOnce));
        more.back()->setEnabled(i % 2 == 0);
    }
    EXPECT_EQ(OpenDescriptors(), before);
    TickCounter counter(*more.front());
    EXPECT_TRUE(counter.WaitForTicks(3));
}

// Timers that fall due together tick earliest first, and a tick may stop or destroy another timer
// due with it: that one's tick is not delivered.
TEST(ClassicTimer, ATickMayStopOrDestroyAnotherTimerDueWithIt)
{
    for (const bool destroy : {false, true}) {
        for (const auto delivery :
             {ClassicTimer::Delivery::AtOnce, ClassicTimer::Delivery::AfterReadyInput}) {
            ClassicTimer first(nullptr, 10, delivery);
            auto second = std::make_unique<ClassicTimer>(nullptr, 10, delivery);
            int secondTicks = 0;
            QObject::connect(second.get(), &ClassicTimer::Timer, [&] { ++secondTicks; });
            QObject::connect(&first, &ClassicTimer::Timer, [&] {
                first.setEnabled(false);
                if (destroy)
                    second.reset();
                else
                    second->setEnabled(false);
            });
            first.setEnabled(true);
            second->setEnabled(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            YieldFor(60);
            EXPECT_EQ(secondTicks, 0) << (destroy ? "destroyed" : "stopped");
            EXPECT_FALSE(first.Enabled());
        }
    }
}

// A tick that runs a loop of its own (a wait) still lets the other timers tick meanwhile, and its
// own timer, left running, ticks again after it.
TEST(ClassicTimer, TimersTickInsideALoopRunByATick)
{
    ClassicTimer waiting(nullptr, 10, ClassicTimer::Delivery::AtOnce);
    ClassicTimer other(nullptr, 10);
    TickCounter otherTicks(other);
    int waits = 0;
    int ticksDuringTheWait = 0;
    QObject::connect(&waiting, &ClassicTimer::Timer, [&] {
        if (waits++ > 0)
            return;
        const int before = otherTicks.ticks;
        YieldWhile([&] { return otherTicks.ticks - before < 3; }, 60000);
        ticksDuringTheWait = otherTicks.ticks - before;
    });
    waiting.setEnabled(true);
    other.setEnabled(true);
    ASSERT_TRUE(YieldWhile([&] { return waits < 3; }, 120000));
    EXPECT_GE(ticksDuringTheWait, 3);
}

// The last timer of a thread may go in its own tick, the queue it waited in with it.
TEST(ClassicTimer, TheLastTimerOfAThreadMayGoInItsOwnTick)
{
    for (const auto delivery : {ClassicTimer::Delivery::AtOnce, ClassicTimer::Delivery::AfterReadyInput}) {
        auto *timer = new ClassicTimer(nullptr, 10, delivery);
        QObject::connect(timer, &ClassicTimer::Timer, [&timer] {
            delete timer;
            timer = nullptr;
        });
        timer->setEnabled(true);
        EXPECT_TRUE(YieldWhile([&] { return timer != nullptr; }, 5000));
        ClassicTimer next(nullptr, 10);
        TickCounter counter(next);
        next.setEnabled(true);
        EXPECT_TRUE(counter.WaitForTicks(2));
    }
}
