/*
 * Parses template lines: classifies each by its first character, reads section headers and
 * key=value lines, and turns a numbered key into a pattern holding "#" plus the number's text, so
 * that callers can match keys such as "COL_#_DESC".
 */
#include "model/CfxSyntax.h"
#include "model/Blanks.h"
#include "model/LineRefused.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"

namespace
{

// With an "_" and a second one after it: the text between them, and the name with "#" there.
bool TakeMiddleNumber(const QString &text, NumberedKey &result)
{
    // "FIELD_12_RC" gives "12" and "FIELD_#_RC"; a text with fewer than two "_" is not taken.
    const qsizetype first = text.indexOf(QLatin1Char('_'));
    if (first < 0)
        return false;
    const qsizetype second = text.indexOf(QLatin1Char('_'), first + 1);
    if (second < 0)
        return false;
    result.numberText = text.mid(first + 1, second - first - 1);
    result.key = text.left(first + 1) + QLatin1Char('#') + text.mid(second);
    return true;
}

bool TakeEndNumber(const QString &text, NumberedKey &result)
{
    // Everything after the first "_" is the number text: "ROW_5" gives "5" and "ROW_#".
    const qsizetype first = text.indexOf(QLatin1Char('_'));
    if (first < 0)
        return false;
    result.numberText = text.mid(first + 1);
    result.key = text.left(first + 1) + QLatin1Char('#');
    return true;
}

} // namespace

CfxLineKind KindOfLine(QStringView line)
{
    // Only the very first character counts, so a line opening with a blank is a key line.
    if (line.startsWith(QLatin1Char(';')))
        return CfxLineKind::Comment;
    if (line.startsWith(QLatin1Char('[')))
        return CfxLineKind::Header;
    return CfxLineKind::Key;
}

SectionHeader ParseSectionHeader(QStringView line)
{
    const QString trimmed = TrimBlanks(line.toString());
    if (trimmed.size() < 2)
        throw LineRefused(QStringLiteral("A section header needs a name between its brackets"));
    // The last character is dropped whatever it is; a closing "]" is expected, not tested.
    const QString name = trimmed.mid(1, trimmed.size() - 2);
    SectionHeader header;
    NumberedKey numbered;
    if (TakeMiddleNumber(name, numbered)) {
        header.name = numbered.key;
        header.numbered = true;
        // "[FIELD_2_DEFAULT]" gives name "FIELD_#_DEFAULT" and number 2; a name with fewer than
        // two "_" is kept whole and unnumbered.
        header.number = ToInt32(TextToNumber(numbered.numberText));
    } else {
        header.name = name;
    }
    return header;
}

bool SplitKeyLine(QStringView line, KeyLine &keyLine)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // A line with no "=", or with "=" first, is no key line; the key itself is not trimmed.
    if (equals <= 0)
        return false;
    keyLine.key = line.left(equals).toString();
    QStringView value = line.mid(equals + 1);
    while (value.startsWith(QLatin1Char(' ')))
        value = value.mid(1);
    while (value.endsWith(QLatin1Char(' ')))
        value.chop(1);
    // Blanks are trimmed before the comment is cut at ";", so "5 ; note" gives "5 ".
    const qsizetype semicolon = value.indexOf(QLatin1Char(';'));
    keyLine.value = (semicolon >= 0 ? value.left(semicolon) : value).toString();
    return true;
}

NumberedKey TakeKeyNumber(const QString &key, KeyNumberForm form)
{
    NumberedKey result;
    bool taken = false;
    switch (form) {
    case KeyNumberForm::None:
        break;
    case KeyNumberForm::Middle:
        taken = TakeMiddleNumber(key, result);
        break;
    case KeyNumberForm::End:
        taken = TakeEndNumber(key, result);
        break;
    case KeyNumberForm::Mixed:
        // Mixed tries the middle form first, so "COL_3_DESC" is split there, while "ROW_3" falls
        // back to the end form.
        taken = TakeMiddleNumber(key, result) || TakeEndNumber(key, result);
        break;
    }
    if (!taken)
        result = NumberedKey{key, QString()};
    return result;
}
