/*
 * Checks the builders that turn a time stamp and a frame into the traffic texts: the host strings,
 * the tab-separated monitor row and the log line. It also checks the wrap rules of the traffic
 * counters. Each test feeds fixed times and hex frames and compares exact strings, so the spacing,
 * the trailing separators and the G or B mark are all part of what is checked. A TracesWanted
 * argument decides whether the monitor row and the log line are built at all.
 */
#include "modbusmaster/traffic/TrafficTexts.h"
#include "modbusmaster/traffic/TrafficCounters.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

// Shared stamp for the tests that do not vary the time.
const QTime At101502(10, 15, 2);

} // namespace

TEST(TrafficTexts, RequestTexts)
{
    const RequestTraces traces = RequestTexts(At101502, QByteArray::fromHex("01030000000AC5CD"));
    EXPECT_EQ(traces.cadenaTx, QStringLiteral("10:15:02 G TX 01 03 00 00 00 0A C5 CD "));
    EXPECT_EQ(traces.logLine, QStringLiteral("10:15:02  G  TX  01 03 00 00 00 0A C5 CD "));
    // The first byte cell starts with a space and the row ends with two empty cells, so the split
    // gives 13 parts: three header cells, eight bytes and two blanks.
    EXPECT_EQ(traces.monitorRow.split(QLatin1Char('\t')),
              QStringList({"10:15:02", "G", "TX", " 01", "03", "00", "00", "00", "0A", "C5", "CD", "", ""}));
}

TEST(TrafficTexts, CompleteReplyTexts)
{
    // QByteArray::fromHex skips the spaces, so the reply is seven bytes.
    const QByteArray reply = QByteArray::fromHex("010302 0007 F986");
    const ReplyTraces good = CompleteReplyTexts(QTime(9, 5, 0), reply, true);
    // eventText joins RX straight to the first byte and ends with two spaces, unlike the other
    // texts.
    EXPECT_EQ(good.eventText, QStringLiteral("09:05:00 G RX01 03 02 00 07 F9 86  "));
    EXPECT_EQ(good.logLine, QStringLiteral("09:05:00  G  RX  01 03 02 00 07 F9 86 "));
    EXPECT_EQ(good.cadenaRx, QStringLiteral("09:05:00 G RX 01 03 02 00 07 F9 86 "));
    EXPECT_EQ(good.monitorRow.split(QLatin1Char('\t')),
              QStringList({"09:05:00", "G", "RX", "01", "03", "02", "00", "07", "F9", "86", ""}));
    // Only the good flag differs here, and false turns the G mark into B.
    const ReplyTraces bad = CompleteReplyTexts(QTime(23, 59, 59), reply, false);
    EXPECT_EQ(bad.cadenaRx, QStringLiteral("23:59:59 B RX 01 03 02 00 07 F9 86 "));
}

TEST(TrafficTexts, ShortReplyTexts)
{
    const ReplyTraces traces = ShortReplyTexts(At101502, QByteArray::fromHex("018302C0F1"), true);
    EXPECT_EQ(traces.eventText, QStringLiteral("10:15:02 G RX 01 83 02 C0 F1 "));
    // A short reply's log line puts three spaces before the bytes and has no trailing space, and
    // its monitor row ends in one tab instead of empty cells.
    EXPECT_EQ(traces.logLine, QStringLiteral("10:15:02  G  RX   01 83 02 C0 F1"));
    EXPECT_EQ(traces.cadenaRx, QStringLiteral("10:15:02 G RX 01 83 02 C0 F1"));
    EXPECT_EQ(traces.monitorRow, QStringLiteral("10:15:02\tG\tRX\t01\t83\t02\tC0\tF1\t"));
    // An empty frame gives an empty host string, not a stamp alone.
    EXPECT_EQ(ShortReplyTexts(At101502, QByteArray(), false).cadenaRx, QString());
}

// A hidden monitor and a log turned off get no texts; the texts the host reads are built all the same.
TEST(TrafficTexts, TracesNobodyWantsAreLeftEmpty)
{
    const TracesWanted none{false, false};
    const QByteArray frame = QByteArray::fromHex("01030000000AC5CD");
    const RequestTraces request = RequestTexts(At101502, frame, none);
    EXPECT_EQ(request.cadenaTx, QStringLiteral("10:15:02 G TX 01 03 00 00 00 0A C5 CD "));
    EXPECT_TRUE(request.monitorRow.isEmpty());
    EXPECT_TRUE(request.logLine.isEmpty());
    for (const ReplyTraces &reply :
         {CompleteReplyTexts(At101502, frame, true, none), ShortReplyTexts(At101502, frame, true, none)}) {
        EXPECT_FALSE(reply.eventText.isEmpty());
        EXPECT_FALSE(reply.cadenaRx.isEmpty());
        EXPECT_TRUE(reply.monitorRow.isEmpty());
        EXPECT_TRUE(reply.logLine.isEmpty());
    }
}

TEST(TrafficTexts, StartLine)
{
    // The start marker has three spaces after the stamp, one more than the frame lines.
    EXPECT_EQ(StartLogLine(QTime(9, 0, 0)), QStringLiteral("09:00:00   ----- Starting Communication -----"));
    EXPECT_EQ(TimeOfDayText(QTime(0, 0, 7)), QStringLiteral("00:00:07"));
}

// The stamp is written digit by digit; it reads as the 24-hour format does at every second of the
// day, and an invalid time gives no text.
TEST(TrafficTexts, TimeOfDayReadsAsTheTwentyFourHourFormatAtEverySecond)
{
    // 86400 steps cover 00:00:00 to 23:59:59; ASSERT stops at the first mismatch and reports its
    // second.
    for (int second = 0; second < 24 * 3600; ++second) {
        const QTime time = QTime(0, 0).addSecs(second);
        ASSERT_EQ(TimeOfDayText(time), time.toString(QStringLiteral("HH:mm:ss"))) << second;
    }
    EXPECT_EQ(TimeOfDayText(QTime()), QString());
}

TEST(TrafficCounters, WrapAboveTenMillionExceptCrcErrors)
{
    // The count rises up to ten million and the next step returns it to zero.
    EXPECT_EQ(CountWithWrap(9'999'999), 10'000'000);
    EXPECT_EQ(CountWithWrap(10'000'000), 0);

    TrafficCounters counters{10'000'000, 10'000'000, 10'000'000, 10'000'000};
    counters.CountRequest();
    counters.CountGoodReply();
    counters.CountLostRequest();
    // All four counters start at ten million; the three traffic counters wrap to zero, while the
    // CRC error count goes on to 10,000,001.
    counters.CountCrcError();
    EXPECT_EQ(counters.Transmitidos_puerto, 0);
    EXPECT_EQ(counters.Recibidos_puerto, 0);
    EXPECT_EQ(counters.Perdidos_puerto, 0);
    EXPECT_EQ(counters.Errores_CRC, 10'000'001);

    // At the int32 maximum the CRC count stays put instead of overflowing.
    counters.Errores_CRC = std::numeric_limits<std::int32_t>::max();
    counters.CountCrcError();
    EXPECT_EQ(counters.Errores_CRC, std::numeric_limits<std::int32_t>::max());
}
