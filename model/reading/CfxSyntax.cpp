/*
 * Handles the line syntax: what kind a line is, the name and number of a section header, the split
 * of a key line, and taking a key's number out. Keys are split into head, number and tail views
 * into the input, so a key can be compared with a "#" pattern without building a new string. The
 * header name is the only result copied into a QString. The Middle and End helpers report whether
 * their separators were found, and TakeKeyNumber falls back to a key with no number when they were
 * not.
 */
#include "model/reading/CfxSyntax.h"
#include "model/reading/ReadOutcomes.h"
#include "model/scanning/Blanks.h"
#include "model/scanning/TextScanning.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"

namespace
{

// With an "_" and a second one after it: the text between them is the number.
bool TakeMiddleNumber(QStringView text, NumberedKey &result)
{
    // For COL_2_WIDTH, first = 3 and second = 5, which gives head "COL_", number "2" and tail
    // "_WIDTH".
    const qsizetype first = FindChar(text, u'_');
    if (first < 0)
        return false;
    const qsizetype second = FindChar(text, u'_', first + 1);
    // A key with only one "_" fails here; the Mixed form then tries the End form.
    if (second < 0)
        return false;
    result =
        NumberedKey{text.left(first + 1), text.mid(first + 1, second - first - 1), text.mid(second), true};
    return true;
}

bool TakeEndNumber(QStringView text, NumberedKey &result)
{
    // For ROW_3, the head is "ROW_" and the number is "3". Everything after the first "_" counts,
    // so A_B_C gives the number "B_C".
    const qsizetype first = FindChar(text, u'_');
    if (first < 0)
        return false;
    result = NumberedKey{text.left(first + 1), text.mid(first + 1), QStringView(), true};
    return true;
}

} // namespace

bool NumberedKey::Is(const KeyPattern &pattern) const
{
    // A key without a number is compared with the whole pattern, so COL_#_WIDTH only matches such
    // a key if it literally contains "#".
    if (!hasNumber)
        return SameText(head, pattern.whole);
    // Most patterns tried on a key differ from it in length; that much is told here.
    return pattern.hasNumber && head.size() == pattern.head.size() && tail.size() == pattern.tail.size() &&
           SameText(head, pattern.head) && SameText(tail, pattern.tail);
}

// COL_ with _WIDTH gives COL_#_WIDTH; an End-form key gives ROW_#.
QString NumberedKey::Text() const
{
    return hasNumber ? head.toString() + QLatin1Char('#') + tail.toString() : head.toString();
}

CfxLineKind KindOfLine(QStringView line)
{
    // Only the first character is tested, so a line starting with a blank is a key line.
    if (line.startsWith(QLatin1Char(';')))
        return CfxLineKind::Comment;
    if (line.startsWith(QLatin1Char('[')))
        return CfxLineKind::Header;
    return CfxLineKind::Key;
}

SectionHeader ParseSectionHeader(QStringView line)
{
    const QStringView trimmed = TrimBlanks(line);
    // "[]" passes this check and gives an empty name, which SectionFromName reads as Unknown.
    if (trimmed.size() < 2)
        throw LineRefused(QStringLiteral("A section header needs a name between its brackets"));
    // The last character is dropped whatever it is; a closing "]" is expected, not tested.
    const NumberedKey name = TakeKeyNumber(trimmed.mid(1, trimmed.size() - 2), KeyNumberForm::Middle);
    SectionHeader header;
    header.name = name.Text();
    header.numbered = name.hasNumber;
    if (name.hasNumber)
        header.number = ToInt32(TextToNumber(Borrowed(name.number)));
    return header;
}

bool SplitKeyLine(QStringView line, KeyLine &keyLine)
{
    // An "=" at position 0 means an empty key, which is refused like a missing "=".
    const qsizetype equals = FindChar(line, u'=');
    if (equals <= 0)
        return false;
    keyLine.key = line.left(equals);
    const QStringView value = TrimBlanks(line.mid(equals + 1));
    // The part before the ";" is not trimmed again, so the value "5 ;x" gives "5 ".
    const qsizetype semicolon = FindChar(value, u';');
    keyLine.value = semicolon >= 0 ? value.left(semicolon) : value;
    return true;
}

NumberedKey TakeKeyNumber(QStringView key, KeyNumberForm form)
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
        taken = TakeMiddleNumber(key, result) || TakeEndNumber(key, result);
        break;
    }
    // The None form, and any key without the separators its form needs, keeps the whole key as
    // head and has no number.
    if (!taken)
        result = NumberedKey{key, QStringView(), QStringView(), false};
    return result;
}
