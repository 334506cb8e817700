#pragma once
#include "model/scanning/Blanks.h"
#include "runtime/NumberReading.h"
#include "runtime/TextToNumber.h"
#include <QStringView>
#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The reader's scans of short pieces of a file (keys, values, comma entries), written out plainly:
// large files hold them by the million.

// The position of the first c in text from the position from on, or -1. A plain scan: on short
// pieces QStringView::indexOf spends more on setting out than on searching. Eight characters are
// compared at a time where the processor can: a line's "=" and ";" and a row's commas are found
// for every line read.
inline qsizetype FindChar(QStringView text, char16_t c, qsizetype from = 0)
{
    const char16_t *begin = text.utf16();
    const char16_t *end = begin + text.size();
    const char16_t *at = begin + from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(c));
    for (; end - at >= 8; at += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const auto matches = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(eight, wanted)));
        if (matches != 0)
            return at - begin + std::countr_zero(matches) / 2;
    }
#endif
    const char16_t *found = std::find(at, end, c);
    return found == end ? -1 : found - begin;
}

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

// Walks the entries of a value between its commas, as views into it: "a,,b" gives "a", "" and
// "b"; an empty value gives one empty entry.
class CommaEntries
{
public:
    explicit CommaEntries(QStringView source) : text(source) {}
    // The next entry, false after the last.
    bool Next(QStringView &entry)
    {
        if (position > text.size())
            return false;
        qsizetype end = FindChar(text, u',', position);
        if (end < 0)
            end = text.size();
        entry = QStringView(text.data() + position, end - position);
        position = end + 1;
        return true;
    }
    // The number of entries: one more than the commas.
    static qsizetype Count(QStringView text) { return text.count(QLatin1Char(',')) + 1; }

private:
    QStringView text;
    qsizetype position = 0;
};
