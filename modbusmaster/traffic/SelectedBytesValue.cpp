/*
 * Parses the hex cells into bytes, packs them big-endian into a 32-bit value and reads that value
 * unsigned and as sign-and-magnitude. The width of the reading follows the cell count.
 */
#include "modbusmaster/traffic/SelectedBytesValue.h"

#include "runtime/NumberText.h"
#include "runtime/TextToNumber.h"

#include <algorithm>
#include <cstdint>

namespace
{

// A cell holds one byte.
int ByteOf(const QString &cell)
{
    // The "&H" prefix makes TextToNumber read the cell as hexadecimal; the clamp keeps the result
    // to a single byte.
    return static_cast<int>(std::clamp(TextToNumber(QStringLiteral("&H") + cell), 0.0, 255.0));
}

SelectedBytesValue Reading(double unsignedValue, double magnitude, bool negative)
{
    return {NumberText(unsignedValue), NumberText(negative ? -magnitude : magnitude)};
}

} // namespace

SelectedBytesValue ConvertSelectedBytes(const QStringList &cells)
{
    std::uint32_t value = 0;
    for (const QString &cell : cells)
        value = (value << 8) | static_cast<std::uint32_t>(ByteOf(cell));
    switch (cells.size()) {
    case 1:
    case 2:
        // A single cell stays below 0x100, so it never reads as negative.
        return Reading(value, value & 0x7FFFu, value >= 0x8000u);
    case 4:
        // For example, "80 00 00 01" gives a magnitude of 1 with the sign set, so -1.
        return Reading(value, value & 0x7FFFFFFFu, (ByteOf(cells.first()) & 0x80) != 0);
    default:
        return {QStringLiteral("0"), QStringLiteral("0")};
    }
}
