/*
 * Converts between Windows-1252 bytes and QString. Codes below 0x80 and from 0xA0 to 0xFF are the
 * same character, while 0x80 to 0x9F go through a 32-entry table. Decoding writes one UTF-16 unit
 * per byte. Encoding reads the text as code points, so a surrogate pair gives one byte.
 */
#include "runtime/Windows1252.h"

#include <QList>

#include <array>

namespace
{

// Characters of the codes 0x80 to 0x9F; the five codes the code page leaves open stay themselves.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ByteFor(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    // This is a linear search of the table. The five open codes are stored as themselves, so
    // U+0081 is found at index 1 and becomes byte 0x81.
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
        if (HighControlBlock[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

void DecodeWindows1252(QByteArrayView bytes, char16_t *out)
{
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = code >= 0x80 && code <= 0x9F ? HighControlBlock[code - 0x80] : char16_t(code);
    }
}

QString FromWindows1252(const QByteArray &bytes)
{
    // Each byte decodes to exactly one unit, so the text is sized to the byte count and filled in
    // place.
    QString text(bytes.size(), Qt::Uninitialized);
    DecodeWindows1252(bytes, reinterpret_cast<char16_t *>(text.data()));
    return text;
}

QByteArray ToWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4())
        bytes += ByteFor(codePoint);
    return bytes;
}
