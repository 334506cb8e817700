/*
 * Checks that numbers become their shortest text of at most fifteen significant digits, with an
 * exponent beyond that, such as 1E+15 or 1E-05; NumberText adds a leading blank for non-negative
 * numbers.
 */
#include "runtime/NumberText.h"

#include <gtest/gtest.h>

TEST(NumberText, ShortestFormWithUpToFifteenDigits)
{
    const struct {
        double number;
        const char *plain;
        const char *classic;
    } cases[] = {
        {5, "5", " 5"},
        {-5, "-5", "-5"},
        {0, "0", " 0"},
        {-0.0, "0", " 0"},
        {0.1, "0.1", " 0.1"},
        {-2.5, "-2.5", "-2.5"},
        {65535, "65535", " 65535"},
        {1.0 / 3, "0.333333333333333", " 0.333333333333333"},
        {123456789012345, "123456789012345", " 123456789012345"},
        {1e15, "1E+15", " 1E+15"},
        {0.00001, "1E-05", " 1E-05"},
    };
    // Negative zero prints as plain zero, with the blank of a non-negative number.
    for (const auto &c : cases) {
        EXPECT_EQ(PlainNumberText(c.number).toStdString(), c.plain);
        EXPECT_EQ(NumberText(c.number).toStdString(), c.classic);
    }
}
