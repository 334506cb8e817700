/*
 * Table-driven tests of the line-level functions the reader builds on. They cover the kind of a
 * line, section headers with a number in the name, splitting a key line, taking a number out of a
 * key, splitting text into lines, and SameText comparing without regard to case. Each table row
 * pairs an input with its expected outcome, and every failure message streams the input so the
 * failing row can be found. The SameText tests list no answers: they take the expected result from
 * Qt's own case-insensitive comparison.
 */
#include "model/reading/CfxSyntax.h"
#include "model/reading/ReadOutcomes.h"
#include "model/scanning/Blanks.h"
#include "model/scanning/TextLines.h"
#include "runtime/WholeNumber.h"
#include <QStringList>
#include <gtest/gtest.h>

// Only the first character decides the kind: leading blanks turn a header or a comment into a Key
// line, and an empty line is a Key line too.
TEST(CfxSyntax, LineKindsGoByTheFirstCharacterUnchanged)
{
    const struct {
        const char *line;
        CfxLineKind kind;
    } cases[] = {
        {"; comment", CfxLineKind::Comment},
        {"[HARDWARE]", CfxLineKind::Header},
        {"KEY=1", CfxLineKind::Key},
        {"  [HARDWARE]", CfxLineKind::Key},
        {"  ; not a comment", CfxLineKind::Key},
        {"", CfxLineKind::Key},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KindOfLine(QString::fromLatin1(c.line)), c.kind) << c.line;
}

// The first number between underscores is replaced by '#' and returned. Blanks around the header
// are trimmed. A literal '#' counts as numbered with number 0. Without a closing bracket the last
// character is still cut. "2.5" gives 2, and "[]" gives an empty, unnumbered name.
TEST(CfxSyntax, SectionHeaders)
{
    const struct {
        const char *line;
        const char *name;
        bool numbered;
        int number;
    } cases[] = {
        {"[FIELD_3_COLUMNS]", "FIELD_#_COLUMNS", true, 3},
        {"[Default_12_Columns]", "Default_#_Columns", true, 12},
        {"  [HARDWARE]  ", "HARDWARE", false, 0},
        {"[PORT_CONFIGURATION]", "PORT_CONFIGURATION", false, 0},
        {"[FIELD_#_DEFAULT]", "FIELD_#_DEFAULT", true, 0},
        {"[FIELD_3_COLUMNS", "FIELD_#_COLUMN", true, 3},
        {"[FIELD_2.5_DEFAULT]", "FIELD_#_DEFAULT", true, 2},
        {"[]", "", false, 0},
    };
    for (const auto &c : cases) {
        const SectionHeader header = ParseSectionHeader(QString::fromLatin1(c.line));
        EXPECT_EQ(header.name, QString::fromLatin1(c.name)) << c.line;
        EXPECT_EQ(header.numbered, c.numbered) << c.line;
        EXPECT_EQ(header.number, c.number) << c.line;
    }
    // A header with nothing after '[' is refused. A number too large for an int throws
    // OverflowError instead of a header.
    EXPECT_THROW(ParseSectionHeader(u"["), LineRefused);
    EXPECT_THROW(ParseSectionHeader(u" [ "), LineRefused);
    EXPECT_THROW(ParseSectionHeader(u"[FIELD_1e12_DEFAULT]"), OverflowError);
}

// The key is everything before the first '=', unchanged, including a trailing blank. The value
// runs from after '=' to the first ';' with leading blanks dropped; a trailing blank before ';' is
// kept. Without a ';' a trailing blank is dropped, while a leading tab is kept. An empty key or a
// missing '=' does not split.
TEST(CfxSyntax, KeyLines)
{
    const struct {
        const char *line;
        bool split;
        const char *key;
        const char *value;
    } cases[] = {
        {"CONTROLLER=K7290-16 ; note", true, "CONTROLLER", "K7290-16 "},
        {"CONTROLLER = K7290-16", true, "CONTROLLER ", "K7290-16"},
        {"A=  x;y;z", true, "A", "x"},
        {"A=;x", true, "A", ""},
        {"A=", true, "A", ""},
        {"A=b=c", true, "A", "b=c"},
        {"=value", false, "", ""},
        {"no equals", false, "", ""},
        {"A=\tx ", true, "A", "\tx"},
    };
    for (const auto &c : cases) {
        const QString line = QString::fromLatin1(c.line);
        KeyLine keyLine;
        EXPECT_EQ(SplitKeyLine(line, keyLine), c.split) << c.line;
        if (c.split) {
            EXPECT_EQ(keyLine.key.toString(), QString::fromLatin1(c.key)) << c.line;
            EXPECT_EQ(keyLine.value, QString::fromLatin1(c.value)) << c.line;
        }
    }
}

// Middle replaces a number standing between two underscores, End replaces everything after the
// first underscore (so "1_2" is kept whole), and Mixed covers both shapes. None leaves the key as
// it is. Is() then matches the result regardless of case.
TEST(CfxSyntax, KeyNumberForms)
{
    const struct {
        const char *key;
        KeyNumberForm form;
        const char *result;
        const char *number;
    } cases[] = {
        {"COL_2_WIDTH", KeyNumberForm::Middle, "COL_#_WIDTH", "2"},
        {"ROW_3", KeyNumberForm::Middle, "ROW_3", ""},
        {"CONTROLLER", KeyNumberForm::Middle, "CONTROLLER", ""},
        {"ROW_3", KeyNumberForm::End, "ROW_#", "3"},
        {"ROWADDRESSFORMAT_7", KeyNumberForm::End, "ROWADDRESSFORMAT_#", "7"},
        {"ROW_1_2", KeyNumberForm::End, "ROW_#", "1_2"},
        {"ADDRESS_040001", KeyNumberForm::End, "ADDRESS_#", "040001"},
        {"COMMUNICATIONS_1_OUT", KeyNumberForm::Mixed, "COMMUNICATIONS_#_OUT", "1"},
        {"HOLDINGREGISTERSBLOCK_2", KeyNumberForm::Mixed, "HOLDINGREGISTERSBLOCK_#", "2"},
        {"HOLDINGREGISTERS", KeyNumberForm::Mixed, "HOLDINGREGISTERS", ""},
        {"TXT_NORMAL", KeyNumberForm::Middle, "TXT_NORMAL", ""},
        {"COL_2_WIDTH", KeyNumberForm::None, "COL_2_WIDTH", ""},
    };
    for (const auto &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        const NumberedKey numbered = TakeKeyNumber(key, c.form);
        EXPECT_EQ(numbered.Text(), QString::fromLatin1(c.result)) << c.key;
        EXPECT_EQ(numbered.number.toString(), QString::fromLatin1(c.number)) << c.key;
        EXPECT_TRUE(numbered.Is(QLatin1String(c.result))) << c.key;
        EXPECT_TRUE(numbered.Is(QLatin1String(QByteArray(c.result).toLower()))) << c.key;
    }
}

// CR, LF and CRLF each end a line. "\r\r\n" and "\n\r" are each two ends, so they give an empty
// line between. A final end adds no line after it, empty text gives no lines, and a lone CRLF
// gives one empty line.
TEST(TextLines, CrLfCrAndLfAloneEndLines)
{
    const struct {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"last", {"last"}},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        TextLines lines(text);
        QStringList read;
        QStringView line;
        while (lines.Next(line))
            read << line.toString();
        EXPECT_EQ(read, c.lines) << c.text;
    }
}

// The ASCII shortcut of SameText, against a word and against another text, answers as Qt's case-insensitive
// comparison does, also where characters beyond ASCII fold to ASCII letters or to each other.
TEST(SameText, AnswersAsQtComparesWithoutCase)
{
    const struct {
        const char16_t *text;
        const char *word;
    } cases[] = {
        {u"COL_#_WIDTH", "COL_#_WIDTH"},
        {u"col_#_width", "COL_#_WIDTH"},
        {u"Col_#_Width", "col_#_width"},
        {u"COL_#_WIDTx", "COL_#_WIDTH"},
        {u"COL_#_WIDTH", "COL_#_WIDT"},
        {u"", ""},
        {u"@", "`"},
        {u"[", "{"},
        {u"\u212A", "k"},                // Kelvin sign
        {u"\u017F", "S"},                // long s
        {u"\u00E9t\u00E9", "\xC9T\xC9"}, // é against É
        {u"\u00E9X", "\xC9Y"},
        {u"\u03BC", "\xB5"},   // mu against micro sign
        {u"\U0001D400", "AB"}, // a surrogate pair against two letters
    };
    for (const auto &c : cases) {
        const QStringView text(c.text);
        const QLatin1String word(c.word);
        // The expected answer comes from Qt, so every row checks agreement rather than a value
        // written by hand.
        const bool same = text.compare(word, Qt::CaseInsensitive) == 0;
        // The same word as a QString, to check the second overload of SameText against the same
        // answer.
        const QString other(word);
        EXPECT_EQ(SameText(text, word), same) << text.toString().toStdString() << " / " << c.word;
        EXPECT_EQ(SameText(text, QStringView(other)), same)
            << text.toString().toStdString() << " / " << c.word;
    }
}

// SameText takes long keys several characters at a time: the same answers wherever in a key a
// difference, a case change or a character beyond ASCII stands against those steps.
TEST(SameText, AnswersAsQtComparesWithoutCaseAnywhereInALongKey)
{
    const struct {
        const char16_t *text;
        const char *word;
    } cases[] = {
        {u"X", "X"},      {u"x", "X"},         {u"Y", "X"},      {u"@", "`"},      {u"_", "\x7F"},
        {u"\u212A", "k"}, {u"\u00E9", "\xC9"}, {u"\u00E9", "E"}, {u"\u0158", "X"}, // a character whose low
                                                                                   // byte is "X"
    };
    const QString before = QStringLiteral("RowAddressNumeric");
    const QString after = QStringLiteral("MaxValue_");
    for (const auto &c : cases) {
        // Moves the probe character through every offset in the leading text, from 0 to its full
        // length, so it falls at each position relative to the steps SameText takes.
        for (qsizetype lead = 0; lead <= before.size(); ++lead) {
            const QString text = before.left(lead) + QString::fromUtf16(c.text) + after;
            // The rest of the word is the same text upper-cased, so any difference comes only from
            // the probe or from case.
            const QString word = before.left(lead).toUpper() + QString::fromLatin1(c.word) + after.toUpper();
            const bool same = QStringView(text).compare(word, Qt::CaseInsensitive) == 0;
            // Kept as a local because QLatin1String only points at bytes, and those bytes must
            // outlive the call.
            const QByteArray latin1 = word.toLatin1();
            EXPECT_EQ(SameText(text, QLatin1String(latin1)), same) << text.toStdString() << " / " << lead;
            EXPECT_EQ(SameText(text, QStringView(word)), same) << text.toStdString() << " / " << lead;
        }
    }
}
