/*
 * Checks FromWindows1252 and ToWindows1252 against the code page: each byte gives one character
 * and comes back unchanged, and characters the page lacks become question marks.
 */
#include "runtime/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    const QString text = FromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToWindows1252(text), all);
}

TEST(Windows1252, HighControlCodesFollowTheTable)
{
    const struct {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8A, u'\u0160'}, {0x8D, u'\u008D'}, {0x92, u'\u2019'},
        {0x96, u'\u2013'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xE9, u'\u00E9'}, {0x41, u'A'},
    };
    // Bytes 0x81 and 0x8D map to the control characters of the same number, which lets all 256
    // bytes round-trip.
    for (const auto &c : cases) {
        const QString text = FromWindows1252(QByteArray(1, static_cast<char>(c.byte)));
        EXPECT_EQ(text, QString(QChar(c.character))) << int(c.byte);
        EXPECT_EQ(ToWindows1252(QString(QChar(c.character))), QByteArray(1, static_cast<char>(c.byte)));
    }
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // U+0080 has no byte of its own, since 0x80 is the euro sign, and the emoji's surrogate pair
    // yields a single question mark.
    EXPECT_EQ(ToWindows1252(QStringLiteral(u"a\u0080b\u4E2Dc\U0001F600")), QByteArray("a?b?c?"));
}
