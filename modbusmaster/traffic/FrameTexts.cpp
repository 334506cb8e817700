#include "modbusmaster/traffic/FrameTexts.h"

namespace
{

// By table, not by number formatting: a reply of 255 bytes is written out twice per frame.
constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendByteHex(QString &text, std::uint8_t b)
{
    text += QLatin1Char(HexDigits[b >> 4]);
    text += QLatin1Char(HexDigits[b & 0x0F]);
}

// Each byte's two digits between the given texts.
QString JoinBytes(QByteArrayView frame, QLatin1StringView before, QLatin1StringView after)
{
    QString text;
    text.reserve(frame.size() * (2 + before.size() + after.size()));
    for (const char byte : frame) {
        text += before;
        AppendByteHex(text, static_cast<std::uint8_t>(byte));
        text += after;
    }
    return text;
}

} // namespace

QString FUN_Byte_Hex(std::uint8_t b)
{
    QString text;
    text.reserve(2);
    AppendByteHex(text, b);
    return text;
}

QString HexText(QByteArrayView frame)
{
    return JoinBytes(frame, {}, QLatin1StringView(" "));
}

QString ShortReplyHexText(QByteArrayView frame)
{
    return JoinBytes(frame, QLatin1StringView(" "), {});
}

QString RequestMonitorText(QByteArrayView frame)
{
    return QStringLiteral(" ") + JoinBytes(frame, {}, QLatin1StringView("\t"));
}

QString ReplyMonitorText(QByteArrayView frame)
{
    return JoinBytes(frame, QLatin1StringView("\t"), {});
}
