#pragma once
#include <QString>
#include <cstdint>
#include <stdexcept>

// Raised when a text that must be a number as a whole is not (the classic "Type mismatch").
class ConversionError : public std::runtime_error
{
public:
    ConversionError() : std::runtime_error("Type mismatch") {}
};

// The whole text (blanks around it allowed) as a 16-bit integer, rounded half to even. Throws
// ConversionError for any other text, the empty one too, and OverflowError outside 16 bits.
std::int16_t WholeTextToInt16(const QString &text);
