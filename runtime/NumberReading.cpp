/*
 * Reads a QString as a decimal number by trimming spaces and tabs, narrowing it to ASCII and
 * passing it to ScanDecimal and DecimalValue. The readings differ in whether trailing blanks are
 * dropped and whether the scan must take the whole text.
 */
#include "runtime/NumberReading.h"

#include "runtime/NumberScanner.h"

#include <string>

namespace
{

bool IsBlank(char16_t u)
{
    return u == ' ' || u == '\t';
}

// The text without the blanks around it, as ASCII; characters outside ASCII become a byte that no
// number reading accepts.
std::string TrimmedAscii(const QString &text, bool trimEnd)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlank(text[first].unicode()))
        ++first;
    while (trimEnd && last > first && IsBlank(text[last - 1].unicode()))
        --last;
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(last - first));
    for (qsizetype i = first; i < last; ++i) {
        const char16_t u = text[i].unicode();
        // Byte 0x01 is neither digit, sign, point nor exponent letter, so it ends any scan.
        ascii += u < 0x80 ? static_cast<char>(u) : '\x01';
    }
    return ascii;
}

} // namespace

bool IsNumberText(const QString &text)
{
    const std::string trimmed = TrimmedAscii(text, true);
    const ScannedNumber scanned = ScanDecimal(trimmed);
    // "1e" scans as "1" and takes 1 of 2 characters, so it is rejected.
    return scanned.hasDigits && scanned.taken == trimmed.size();
}

double LeadingNumber(const QString &text)
{
    // Trailing blanks are left, since the scan stops before them anyway.
    return DecimalValue(ScanDecimal(TrimmedAscii(text, false)).text);
}

double FullValue(const QString &text)
{
    if (!IsNumberText(text))
        return 0;
    return DecimalValue(ScanDecimal(TrimmedAscii(text, true)).text);
}
