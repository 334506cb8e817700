#include "runtime/TextToNumber.h"

#include "runtime/NumberScanner.h"

#include <cmath>
#include <string>

namespace
{

// Digits of a "&H" or "&O" number; the value grows without a type limit, as a double.
double RadixValue(const std::string &text, std::size_t from, int radix)
{
    double value = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

} // namespace

double TextToNumber(const QString &text)
{
    // Blanks, tabs and line feeds do not count wherever they stand; anything beyond Latin-1 cannot
    // be part of a number and ends it like any other character.
    std::string compact;
    compact.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == ' ' || u == '\t' || u == '\n')
            continue;
        compact += u < 0x80 ? static_cast<char>(u) : '\x01';
    }

    if (compact.size() >= 2 && compact[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(compact[1])));
        if (kind == 'H')
            return RadixValue(compact, 2, 16);
        if (kind == 'O')
            return RadixValue(compact, 2, 8);
        return 0;
    }
    return DecimalValue(ScanDecimal(compact).text);
}
