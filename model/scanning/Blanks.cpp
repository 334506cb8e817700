#include "model/scanning/Blanks.h"
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

QStringView TrimBlanks(QStringView text)
{
    while (text.startsWith(QLatin1Char(' ')))
        text = text.mid(1);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString TrimBlanks(const QString &text)
{
    const QStringView trimmed = TrimBlanks(QStringView(text));
    // An untrimmed text is shared, not copied.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

namespace
{

#if defined(__SSE2__)
// Eight characters of a word, one to a 16-bit lane.
__m128i EightOf(const unsigned char *letters)
{
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(letters)),
                             _mm_setzero_si128());
}
__m128i EightOf(const char16_t *letters)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(letters));
}
// A-Z made a-z, every other character kept.
__m128i LowerAscii(__m128i characters)
{
    const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(characters, _mm_set1_epi16('A' - 1)),
                                        _mm_cmplt_epi16(characters, _mm_set1_epi16('Z' + 1)));
    return _mm_add_epi16(characters, _mm_and_si128(upper, _mm_set1_epi16(32)));
}
#endif

// SameText of text and a word of the same length, given by its characters.
template <typename Word, typename Character>
bool SameTextOfLength(QStringView text, Word word, const Character *letters)
{
    // Case folding keeps the length, and within ASCII it pairs only A-Z with a-z: keys and their
    // patterns are nearly always ASCII, and they are compared several times for every line read.
    // Only a pair of characters that differ and are not both ASCII needs the full comparison.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const char16_t *characters = text.utf16();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight at a time while they are the same apart from ASCII case (and so the same above ASCII),
    // the last eight overlapping the ones before; eight that are not are told one by one below.
    for (const qsizetype size = text.size(); size >= 8; i = std::min(i + 8, size - 8)) {
        const __m128i same =
            _mm_cmpeq_epi16(LowerAscii(EightOf(characters + i)), LowerAscii(EightOf(letters + i)));
        if (_mm_movemask_epi8(same) != 0xFFFF)
            break;
        if (i + 8 == size)
            return true;
    }
#endif
    for (; i < text.size(); ++i) {
        const char16_t c = characters[i];
        const auto w = static_cast<char16_t>(letters[i]);
        if (c == w)
            continue;
        if (c >= 0x80 || w >= 0x80)
            return text.compare(word, Qt::CaseInsensitive) == 0;
        if (lower(c) != lower(w))
            return false;
    }
    return true;
}

} // namespace

bool SameText(QStringView text, QLatin1String word)
{
    return text.size() == word.size() &&
           SameTextOfLength(text, word, reinterpret_cast<const unsigned char *>(word.data()));
}

bool SameText(QStringView text, QStringView other)
{
    return text.size() == other.size() && SameTextOfLength(text, other, other.utf16());
}
