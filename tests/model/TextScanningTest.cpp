#include "model/scanning/TextScanning.h"
#include <QString>
#include <gtest/gtest.h>

// FindChar reads several characters at once where it can; it must find what indexOf finds, wherever
// the character stands against those steps and the end of the text.
TEST(FindChar, FindsWhatIndexOfFinds)
{
    for (qsizetype length = 0; length <= 26; ++length) {
        const QString plain(length, QLatin1Char('x'));
        for (qsizetype at = -1; at < length; ++at) {
            QString text = plain;
            if (at >= 0) {
                text[at] = QLatin1Char(',');
                // A second one later on: the first is the one found.
                if (at + 9 < length)
                    text[at + 9] = QLatin1Char(',');
            }
            for (qsizetype from = 0; from <= length; ++from)
                EXPECT_EQ(FindChar(text, u',', from), QStringView(text).indexOf(QLatin1Char(','), from))
                    << "length " << length << ", comma at " << at << ", from " << from;
        }
    }
}

TEST(FindChar, MatchesWholeCharactersOnly)
{
    // Characters that share one byte with "," (U+002C) but are others.
    const QString text = QString::fromUtf16(u"\u2C00\u012C\u2C2C\u002D\u2C00\u012C\u2C2C\u002D\u2C00\u012C");
    EXPECT_EQ(FindChar(text, u','), -1);
    EXPECT_EQ(FindChar(text + QLatin1Char(','), u','), text.size());
    EXPECT_EQ(FindChar(text, u'\u012C', 2), 5);
}
