/*
 * Formats frame bytes as two-digit upper-case hex in four layouts: space-separated, space-led, and
 * tab-separated for the monitor's request and reply rows.
 */
#include "modbusmaster/FrameTexts.h"

namespace
{

// Each byte's two digits between the given texts.
QString JoinBytes(QByteArrayView frame, const QString &before, const QString &after)
{
    QString text;
    text.reserve(frame.size() * (2 + before.size() + after.size()));
    for (const char byte : frame)
        text += before + FUN_Byte_Hex(static_cast<std::uint8_t>(byte)) + after;
    return text;
}

} // namespace

QString FUN_Byte_Hex(std::uint8_t b)
{
    // Width 2, base 16 and zero fill, then upper-cased, so 10 gives "0a" and then "0A".
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

QString HexText(QByteArrayView frame)
{
    return JoinBytes(frame, QString(), QStringLiteral(" "));
}

QString ShortReplyHexText(QByteArrayView frame)
{
    return JoinBytes(frame, QStringLiteral(" "), QString());
}

QString RequestMonitorText(QByteArrayView frame)
{
    // Bytes 01 and 03 give a space, "01", a tab, "03" and a tab. The reply form puts each tab
    // before its byte instead.
    return QStringLiteral(" ") + JoinBytes(frame, QString(), QStringLiteral("\t"));
}

QString ReplyMonitorText(QByteArrayView frame)
{
    return JoinBytes(frame, QStringLiteral("\t"), QString());
}
