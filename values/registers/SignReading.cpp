/*
 * Converts between a column's BitsNegativeFormat, a register value and the signed number that
 * value stands for. SignReadingOf reads the text into a SignReading, which ReadSigned then uses on
 * a read and WriteSigned uses on a write.
 */
#include "values/registers/SignReading.h"
#include "runtime/NumberReading.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"
#include <cmath>

std::optional<SignReading> SignReadingOf(const QString &BitsNegativeFormat)
{
    if (!IsNumberText(BitsNegativeFormat))
        return std::nullopt;
    const double number = TextToNumber(BitsNegativeFormat);
    // This is checked before rounding, so 15.6 becomes sign bit 16, not Signed16.
    if (number >= 16)
        return SignReading{SignReading::Signed16, 0};
    // The default rounding mode sends an exact half to the even neighbour.
    const double bit = std::nearbyint(number);
    // The negated test also sends a NaN to NoSign, and 0.5 rounds to 0 and gives no sign.
    if (!(bit >= 1))
        return SignReading{SignReading::NoSign, 0};
    return SignReading{SignReading::SignBit, static_cast<int>(bit)};
}

std::int32_t ReadSigned(const SignReading &reading, std::int32_t value)
{
    switch (reading.kind) {
    case SignReading::Signed16:
        // 65531 gives -5, while 32768 is kept as it is.
        return value > 32768 ? value - 65536 : value;
    case SignReading::SignBit: {
        const std::int32_t mask = std::int32_t{1} << (reading.bit - 1);
        return (value & mask) != 0 ? -(value - mask) : value;
    }
    case SignReading::NoSign:
        break;
    }
    return value;
}

std::optional<std::int32_t> WriteSigned(const SignReading &reading, double x)
{
    switch (reading.kind) {
    case SignReading::Signed16: {
        const std::optional<std::int32_t> value = Whole(x);
        if (!value || *value < -32768 || *value > 65535)
            return std::nullopt;
        return *value < 0 ? *value + 65536 : *value;
    }
    case SignReading::SignBit: {
        const std::int32_t mask = std::int32_t{1} << (reading.bit - 1);
        // The magnitude goes under the sign bit: with bit 8, -128 gives 256, which reaches 2 *
        // mask and is refused.
        const std::optional<std::int32_t> value = Whole(mask - x);
        if (!value || *value >= 2 * mask)
            return std::nullopt;
        return value;
    }
    case SignReading::NoSign:
        break;
    }
    return std::nullopt;
}
