#pragma once
#include <QByteArrayView>
#include <QString>
#include <cstdint>

// The texts a frame is shown and logged with.

// Two upper-case hex digits: 10 -> "0A".
QString FUN_Byte_Hex(std::uint8_t b);
// Each byte's two digits followed by one blank ("01 03 ... CD ").
QString HexText(QByteArrayView frame);
// Hex text of a reply read by the time-out handling: one blank before each byte (" 01 83 02").
QString ShortReplyHexText(QByteArrayView frame);
// Monitor text of a request: one blank, then each byte's digits followed by a TAB.
QString RequestMonitorText(QByteArrayView frame);
// Monitor text of a reply: each byte's digits with a TAB before it.
QString ReplyMonitorText(QByteArrayView frame);
