/*
 * Checks two readers of numbers in text. IsNumberText and FullValue judge the whole text, allowing
 * only surrounding blanks or tabs, a sign, a point and an exponent. LeadingNumber takes the number
 * that starts the text and ignores what follows.
 */
#include "runtime/NumberReading.h"

#include <gtest/gtest.h>

TEST(NumberReading, NumericTestTakesTheWholeTextWithFixedRules)
{
    const struct {
        const char *text;
        bool isNumber;
        double fullValue;
    } cases[] = {
        {"12", true, 12},    {"  -3.5  ", true, -3.5}, {"+4", true, 4},     {"1e3", true, 1000},
        {".5", true, 0.5},   {"5.", true, 5},          {"", false, 0},      {"   ", false, 0},
        {"1,000", false, 0}, {"1 2", false, 0},        {"12abc", false, 0}, {"&H1F", false, 0},
        {"-", false, 0},     {".", false, 0},          {"1e", false, 0},    {"1.2.3", false, 0},
        {"\t7\t", true, 7},  {"2:30", false, 0},
    };
    // A text that is not a number gives a full value of 0. So "1 2" fails here, though
    // LeadingNumber reads 1 from it.
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsNumberText(text), c.isNumber) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(FullValue(text), c.fullValue) << '"' << c.text << '"';
    }
}

TEST(NumberReading, LeadingNumberStopsAtTheFirstOtherCharacter)
{
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"1 2", 1}, {"  42x", 42}, {"-7.25;", -7.25}, {"abc", 0},
        {"", 0},    {"1,5", 1},    {"3e2", 300},      {"+.5", 0.5},
    };
    // Text with no leading number, such as "abc" or "", gives 0, and "1,5" stops at the comma,
    // giving 1.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}
