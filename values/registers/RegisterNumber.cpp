/*
 * Converts an address text to a 32-bit register number, and an overflow gives no number.
 */
#include "values/registers/RegisterNumber.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"

std::optional<std::int32_t> RegisterNumber(const QString &addressText)
{
    try {
        return ToInt32(TextToNumber(addressText));
    } catch (const OverflowError &) {
        return std::nullopt;
    }
}
