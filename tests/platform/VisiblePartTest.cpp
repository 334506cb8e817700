// The part of a text a width can show: as many characters as pixels, a surrogate pair kept whole.
#include "platform/VisiblePart.h"

#include <gtest/gtest.h>

TEST(VisiblePart, CutsAfterAsManyCharactersAsPixelsAndKeepsASurrogatePairWhole)
{
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // one character, two code units
    const struct {
        QString text;
        int pixels;
        QString part;
    } cases[] = {
        {QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
        {QStringLiteral("abc"), 3, QStringLiteral("abc")},
        {QStringLiteral("abc"), 400, QStringLiteral("abc")},
        {QStringLiteral("abc"), 0, QString()},
        {QStringLiteral("abc"), -5, QString()},
        {QStringLiteral("ab") + clef + QStringLiteral("cd"), 3, QStringLiteral("ab") + clef},
        {QStringLiteral("ab") + clef + QStringLiteral("cd"), 4, QStringLiteral("ab") + clef},
    };
    for (const auto &row : cases)
        EXPECT_EQ(VisiblePart(row.text, row.pixels), row.part)
            << row.text.toStdString() << " in " << row.pixels;
}
