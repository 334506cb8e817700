#include "model/scanning/Blanks.h"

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

// SameText of text and a word of the same length, given by its characters.
template <typename Word, typename Character>
bool SameTextOfLength(QStringView text, Word word, const Character *letters)
{
    // Case folding keeps the length, and within ASCII it pairs only A-Z with a-z: keys and their
    // patterns are nearly always ASCII, and they are compared several times for every line read.
    // Only a pair of characters that differ and are not both ASCII needs the full comparison.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const char16_t *characters = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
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
