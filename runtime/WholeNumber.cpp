/*
 * Rounds a double to the nearest whole number, ties to even, then checks the rounded value against
 * the target type's range and throws OverflowError outside it; Whole turns that throw into an
 * empty optional.
 */
#include "runtime/WholeNumber.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace
{

template <typename Integer> Integer RoundToInteger(double number)
{
    // NaN fails both range comparisons, so it is caught here first.
    if (std::isnan(number))
        throw OverflowError();
    // The default rounding mode is to nearest, ties to even.
    const double whole = std::nearbyint(number);
    // The range is checked after rounding: 255.4 gives 255 and fits a byte, while 255.5 rounds to
    // 256 and throws.
    if (whole < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        whole > static_cast<double>(std::numeric_limits<Integer>::max()))
        throw OverflowError();
    return static_cast<Integer>(whole);
}

} // namespace

std::uint8_t ToByte(double number)
{
    return RoundToInteger<std::uint8_t>(number);
}
std::int16_t ToInt16(double number)
{
    return RoundToInteger<std::int16_t>(number);
}
std::int32_t ToInt32(double number)
{
    return RoundToInteger<std::int32_t>(number);
}

std::optional<std::int32_t> Whole(double number)
{
    try {
        return ToInt32(number);
    } catch (const OverflowError &) {
        return std::nullopt;
    }
}
