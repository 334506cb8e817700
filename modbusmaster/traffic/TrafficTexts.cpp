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

QString TimeOfDayText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

RequestTraces RequestTexts(const QTime &time, QByteArrayView frame)
{
    const QString clock = TimeOfDayText(time);
    const QString hex = HexText(frame);
    return RequestTraces{
        clock + QStringLiteral(" G TX ") + hex,
        clock + Tab + QStringLiteral("G") + Tab + QStringLiteral("TX") + Tab + RequestMonitorText(frame) +
            Tab,
        clock + QStringLiteral("  G  TX  ") + hex,
    };
}

ReplyTraces CompleteReplyTexts(const QTime &time, QByteArrayView reply, bool crcGood)
{
    const QString clock = TimeOfDayText(time);
    const QString flag = Flag(crcGood);
    const QString hex = HexText(reply);
    return ReplyTraces{ReplyMonitorRow(clock, reply, flag), ReplyEventText(clock, flag, hex),
                       ReplyLogLine(clock, flag, hex), CadenaRx(clock, flag, hex)};
}

ReplyTraces ShortReplyTexts(const QTime &time, QByteArrayView reply, bool crcGood)
{
    const QString clock = TimeOfDayText(time);
    const QString flag = Flag(crcGood);
    const QString hex = ShortReplyHexText(reply);
    const QString trimmedHex = hex.trimmed();
    return ReplyTraces{ReplyMonitorRow(clock, reply, flag), ReplyEventText(clock, flag, hex),
                       ReplyLogLine(clock, flag, hex),
                       trimmedHex.isEmpty() ? QString() : CadenaRx(clock, flag, trimmedHex)};
}

QString StartLogLine(const QTime &time)
{
    return TimeOfDayText(time) + QStringLiteral("   ----- Starting Communication -----");
}
