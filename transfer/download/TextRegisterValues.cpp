/*
 * Packs a text, encoded to Windows-1252, two bytes per register into exactly count registers.
 */
#include "transfer/download/TextRegisterValues.h"
#include "runtime/Windows1252.h"

QList<std::int32_t> TextRegisterValues(const QString &text, qsizetype count)
{
    const QByteArray bytes = ToWindows1252(text);
    const auto code = [&bytes](qsizetype i) -> std::int32_t {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : ' ';
    };
    QList<std::int32_t> values;
    values.reserve(count);
    for (qsizetype k = 0; k < count; ++k)
        values.append(code(2 * k) * 256 + code(2 * k + 1));
    return values;
}
