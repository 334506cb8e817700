/*
 * Checks TextToNumber, which reads the number at the start of a text and ignores what follows.
 * Blanks, tabs and line ends inside the digits are skipped, &H and &O read hexadecimal and octal,
 * and text that does not start as a number gives 0.
 */
#include "runtime/TextToNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TextToNumber, ReadsTheNumberAtTheStartTheClassicWay)
{
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"", 0},
        {"12abc", 12},
        {"1 2", 12},
        {"2:30", 2},
        {"&H1F", 31},
        {"&h1f", 31},
        {"&O17", 15},
        {"&H", 0},
        {"&X12", 0},
        {"  -5", -5},
        {"- 5", -5},
        {"+7", 7},
        {"--5", 0},
        {"1.5.3", 1.5},
        {"1,000", 1},
        {".5", 0.5},
        {".", 0},
        {"1e3", 1000},
        {"1E+2x", 100},
        {"2.5e-1", 0.25},
        {"1e", 1},
        {"1e+", 1},
        {"\t4\n2", 42},
        {"Com 12", 0},
        {"abc", 0},
        {"40001/HI", 40001},
        {"10-200", 10},
        {"1 2 . 5", 12.5},
        {"\xc3\xa9"
         "5",
         0},
    };
    // "1 2 . 5" reads 12.5 because the blanks vanish, "10-200" stops at the second sign, and
    // "&X12" gives 0 as its prefix is unknown.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TextToNumber(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(TextToNumber, HugeExponentGivesInfinityForTheConversionsToReport)
{
    // An exponent beyond the double range gives infinity rather than an error, while one far below
    // it gives 0.
    EXPECT_TRUE(std::isinf(TextToNumber(QStringLiteral("1e999"))));
    EXPECT_EQ(TextToNumber(QStringLiteral("1e-999")), 0);
}

// Out of range is told by the size of the whole number, not by the sign of its exponent alone.
TEST(TextToNumber, TooManyDigitsOverflowOrUnderflowByTheirSize)
{
    const QString zeros(400, QLatin1Char('0'));
    EXPECT_EQ(TextToNumber(QLatin1String("1") + zeros), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToNumber(QLatin1String("-1") + zeros), -std::numeric_limits<double>::infinity());
    // One followed by 400 zeros is 1e400, and e-10 leaves 1e390, still infinity despite the
    // negative exponent.
    EXPECT_EQ(TextToNumber(QLatin1String("1") + zeros + QLatin1String("e-10")),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToNumber(QLatin1String("0.") + zeros + QLatin1String("1")), 0);
    EXPECT_EQ(TextToNumber(QLatin1String("0.") + zeros + QLatin1String("1e+10")), 0);
    // The digits alone are about 1e-401, yet e+600 lifts them to 1e199, which is in range.
    EXPECT_EQ(TextToNumber(QLatin1String("0.") + zeros + QLatin1String("1e+600")), 1e199);
}
