#include "runtime/NumberScanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten of the first non-zero digit of a normalised number whose value is out of the
// range of a double: above 0 it is too large, below 0 too small. The exponent is read saturated,
// far beyond any range that matters.
long long DecimalMagnitude(const std::string &normalised)
{
    const std::size_t e = normalised.find('e');
    const std::string_view mantissa = std::string_view(normalised).substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        const bool negative = normalised[e + 1] == '-';
        for (std::size_t i = e + 1; i < normalised.size(); ++i) {
            if (IsDigit(normalised[i]) && exponent < 1'000'000'000)
                exponent = exponent * 10 + (normalised[i] - '0');
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("-0.");
    if (first == std::string_view::npos)
        return 0;
    const long long digitsBeforePoint = static_cast<long long>(point) - static_cast<long long>(first);
    return (first < point ? digitsBeforePoint - 1 : digitsBeforePoint) + exponent;
}

} // namespace

ScannedNumber ScanDecimal(std::string_view text)
{
    ScannedNumber scanned;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            scanned.text += '-';
        ++i;
    }
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            scanned.text += c;
            scanned.hasDigits = true;
        } else if (c == '.' && !pointSeen) {
            scanned.text += c;
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!scanned.hasDigits)
        return {};
    scanned.taken = i;

    // An exponent counts only when at least one digit follows its letter (and sign).
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        const std::size_t firstDigit = j;
        while (j < text.size() && IsDigit(text[j]))
            exponent += text[j++];
        if (j > firstDigit) {
            scanned.text += exponent;
            scanned.taken = j;
        }
    }
    return scanned;
}

double DecimalValue(const std::string &normalised)
{
    if (normalised.empty())
        return 0;
    double value = 0;
    const auto [end, error] =
        std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large gives infinity (the integer conversions report it as overflow); too small is 0.
        const bool negative = normalised.front() == '-';
        if (DecimalMagnitude(normalised) < 0)
            return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    (void)end;
    return value;
}
