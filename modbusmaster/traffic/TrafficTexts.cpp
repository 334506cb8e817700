/*
 * Builds every trace text for a request or a reply from one time stamp and the frame bytes: the
 * CadenasTXRX and Cadena_Tx/Rx strings, the TAB-separated monitor row and the log line. Each
 * builder formats the clock and the hex once and reuses them across its texts. Monitor and log
 * texts are built only when wanted; the event and Cadena texts are always built. Complete replies
 * use HexText, with a blank after each byte. Short replies use ShortReplyHexText, with a blank
 * before each byte.
 */
#include "modbusmaster/traffic/TrafficTexts.h"

#include "modbusmaster/traffic/FrameTexts.h"

namespace
{

const QString Tab = QStringLiteral("\t");

QString Flag(bool crcGood)
{
    return crcGood ? QStringLiteral("G") : QStringLiteral("B");
}

QString ReplyMonitorRow(const QString &time, QByteArrayView reply, const QString &flag)
{
    // ReplyMonitorText starts each byte with a TAB, so "RX" is followed directly by one field per
    // byte.
    return time + Tab + flag + Tab + QStringLiteral("RX") + ReplyMonitorText(reply) + Tab;
}

QString ReplyLogLine(const QString &time, const QString &flag, const QString &hex)
{
    return time + QStringLiteral("  ") + flag + QStringLiteral("  RX  ") + hex;
}

QString ReplyEventText(const QString &time, const QString &flag, const QString &hex)
{
    return time + QStringLiteral(" ") + flag + QStringLiteral(" RX") + hex + QStringLiteral(" ");
}

QString CadenaRx(const QString &time, const QString &flag, const QString &hex)
{
    return time + QStringLiteral(" ") + flag + QStringLiteral(" RX ") + hex;
}

} // namespace

// Digit by digit: every frame is stamped, and a formatted time costs more than the rest of its texts.
QString TimeOfDayText(const QTime &time)
{
    // An invalid time gives an empty stamp instead of digits computed from invalid fields.
    if (!time.isValid())
        return {};
    // Starting from eight colons, the digits go at positions 0-1, 3-4 and 6-7, which leaves the
    // colons at 2 and 5: 9:05:07 becomes "09:05:07".
    QString text(8, u':');
    const int fields[] = {time.hour(), time.minute(), time.second()};
    for (int i = 0; i < 3; ++i) {
        text[3 * i] = QChar(u'0' + fields[i] / 10);
        text[3 * i + 1] = QChar(u'0' + fields[i] % 10);
    }
    return text;
}

RequestTraces RequestTexts(const QTime &time, QByteArrayView frame, TracesWanted wanted)
{
    const QString clock = TimeOfDayText(time);
    const QString hex = HexText(frame);
    // cadenaTx is filled unconditionally, whatever the caller wants, while the other two start
    // empty.
    RequestTraces traces{clock + QStringLiteral(" G TX ") + hex, {}, {}};
    if (wanted.monitorRow)
        traces.monitorRow = clock + Tab + QStringLiteral("G") + Tab + QStringLiteral("TX") + Tab +
                            RequestMonitorText(frame) + Tab;
    if (wanted.logLine)
        traces.logLine = clock + QStringLiteral("  G  TX  ") + hex;
    return traces;
}

ReplyTraces CompleteReplyTexts(const QTime &time, QByteArrayView reply, bool crcGood, TracesWanted wanted)
{
    const QString clock = TimeOfDayText(time);
    const QString flag = Flag(crcGood);
    const QString hex = HexText(reply);
    // eventText and cadenaRx do not depend on wanted, so they are always filled.
    return ReplyTraces{
        wanted.monitorRow ? ReplyMonitorRow(clock, reply, flag) : QString(), ReplyEventText(clock, flag, hex),
        wanted.logLine ? ReplyLogLine(clock, flag, hex) : QString(), CadenaRx(clock, flag, hex)};
}

ReplyTraces ShortReplyTexts(const QTime &time, QByteArrayView reply, bool crcGood, TracesWanted wanted)
{
    const QString clock = TimeOfDayText(time);
    const QString flag = Flag(crcGood);
    const QString hex = ShortReplyHexText(reply);
    // ShortReplyHexText puts a blank before the first byte; the trimmed form keeps CadenaRx from
    // doubling the blank after " RX ". An empty reply trims to empty.
    const QString trimmedHex = hex.trimmed();
    return ReplyTraces{wanted.monitorRow ? ReplyMonitorRow(clock, reply, flag) : QString(),
                       ReplyEventText(clock, flag, hex),
                       wanted.logLine ? ReplyLogLine(clock, flag, hex) : QString(),
                       trimmedHex.isEmpty() ? QString() : CadenaRx(clock, flag, trimmedHex)};
}

QString StartLogLine(const QTime &time)
{
    return TimeOfDayText(time) + QStringLiteral("   ----- Starting Communication -----");
}
