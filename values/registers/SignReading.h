#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// How a column's BitsNegativeFormat reads a register value as a signed one. The block load and the
// online refresh read it alike, so that a value keeps its text when the tool goes online.
struct SignReading {
    enum Kind {
        NoSign,   // the value as read
        Signed16, // 16-bit two's complement; 32768 stays 32768, as in the control's own signed read
        SignBit,  // sign and magnitude with the sign in bit `bit` (1 the lowest)
    };
    Kind kind = NoSign;
    int bit = 0;
};

// The reading of a BitsNegativeFormat text: 16 or more is Signed16; a smaller number, rounded half
// to even (7.5 gives 8), is the sign bit, and below 1 no sign. None when the text is not a number.
std::optional<SignReading> SignReadingOf(const QString &BitsNegativeFormat);

// A register value read by the reading: with sign bit 8, 133 gives -5.
std::int32_t ReadSigned(const SignReading &reading, std::int32_t value);

// The register value that holds the negative value x by the reading, rounded half to even: the
// 16-bit two's complement for Signed16 (-5 gives 65531), the magnitude under the sign bit for
// SignBit (-5 gives 133 with bit 8). None when the reading has no sign or x does not fit: below
// -32768, or a magnitude that reaches the sign bit. The live edit and the download both write
// through this rule.
std::optional<std::int32_t> WriteSigned(const SignReading &reading, double x);
