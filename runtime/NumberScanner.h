#pragma once
#include <string>
#include <string_view>

// Scans a decimal number (sign, digits with at most one ".", optional exponent) at the start of
// an ASCII text and returns the characters it took, ready for a locale-free conversion. The
// readings of runtime/ differ only in what they skip and how much of the text must be taken.
struct ScannedNumber {
    std::string text;      // normalised: sign, mantissa, and "e" with the exponent when one was read
    std::size_t taken = 0; // characters of the input that belong to the number
    bool hasDigits = false;
};

ScannedNumber ScanDecimal(std::string_view text);

// Converts a normalised number text without regard to the user's locale; "" gives 0.
double DecimalValue(const std::string &normalised);
