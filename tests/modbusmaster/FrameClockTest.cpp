#include "modbusmaster/traffic/FrameClock.h"
#include "platform/YieldWait.h"

#include <QDateTime>
#include <ctime>
#include <gtest/gtest.h>

namespace
{

// Puts the process in a time zone for the test's life.
class TimeZone
{
public:
    explicit TimeZone(const char *zone) : saved_(qgetenv("TZ")), wasSet_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone()
    {
        if (wasSet_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone &) = delete;
    TimeZone &operator=(const TimeZone &) = delete;

private:
    QByteArray saved_;
    bool wasSet_;
};

QTime WholeSeconds(const QTime &time)
{
    return QTime(time.hour(), time.minute(), time.second());
}

} // namespace

// Zones far from UTC and from each other, so that a stamp in UTC or in a stale zone shows.
TEST(FrameClock, StampsTheLocalTimeOfDayAndFollowsAChangeOfZone)
{
    FrameClock clock;
    {
        const TimeZone zone("QVA-5:30");
        const QTime before = WholeSeconds(QTime::currentTime());
        const QTime stamp = clock.Now();
        const QTime after = QTime::currentTime();
        if (after < before)
            GTEST_SKIP() << "midnight passed during the test";
        EXPECT_LE(before, stamp);
        EXPECT_LE(stamp, after);
        EXPECT_EQ(stamp.msec(), 0);
    }
    const TimeZone zone("QVB+9");
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(YieldWhile([&] { return QDateTime::currentSecsSinceEpoch() == second; }, 60000));
    const QTime stamp = clock.Now();
    // A stale zone is hours off; a busy machine may hold the test back a while between the reads.
    const int secondsBehind = stamp.secsTo(QTime::currentTime());
    EXPECT_GE(secondsBehind, 0);
    EXPECT_LE(secondsBehind, 600);
}
