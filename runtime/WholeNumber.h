#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>

// Raised when a number does not fit the integer it is converted to (the classic "Overflow").
class OverflowError : public std::overflow_error
{
public:
    OverflowError() : std::overflow_error("Overflow") {}
};

// Nearest whole number, an exact half going to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2,
// -1.5 -> -2). A result outside the type's range, or NaN, throws OverflowError.
std::uint8_t ToByte(double number);
std::int16_t ToInt16(double number);
std::int32_t ToInt32(double number);

// As ToInt32, but no value where that would throw: for texts that may hold any number.
std::optional<std::int32_t> Whole(double number);
