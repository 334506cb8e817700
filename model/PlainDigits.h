#pragma once
#include "model/Blanks.h"
#include "runtime/NumberReading.h"
#include "runtime/TextToNumber.h"
#include <QStringView>

// Shortcuts of the number readings for the plain forms that fill large files: key numbers, limits
// and list numbers like "7", "-100" or "40001". Any other text goes to the full reading, so the
// results are always those of TextToNumber and IsNumberText.

// True for one to nine ASCII digits and nothing else; value is then their number.
inline bool ReadPlainDigits(QStringView text, long long &value)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    value = 0;
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

// TextToNumber of the text.
inline double NumberOf(QStringView text)
{
    long long value = 0;
    return ReadPlainDigits(text, value) ? static_cast<double>(value) : TextToNumber(Borrowed(text));
}

// IsNumberText of the text.
inline bool IsNumber(QStringView text)
{
    long long value = 0;
    const QStringView digits = text.startsWith(u'-') || text.startsWith(u'+') ? text.mid(1) : text;
    return ReadPlainDigits(digits, value) || IsNumberText(Borrowed(text));
}
