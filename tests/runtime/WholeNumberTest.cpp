/*
 * Checks ToByte, ToInt16, ToInt32 and Whole, which round a double with halves going to the even
 * whole number. A result outside the target's range, or NaN, throws OverflowError, or gives no
 * value from Whole.
 */
#include "runtime/WholeNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(WholeNumber, RoundsHalfToEven)
{
    const struct {
        double number;
        int expected;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {-0.5, 0}, {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ToInt16(c.number), c.expected) << c.number;
        EXPECT_EQ(ToInt32(c.number), c.expected) << c.number;
        EXPECT_EQ(Whole(c.number), c.expected) << c.number;
    }
    // 254.5 rounds down to the even 254, and -32768.5 to the even -32768, so both stay in range.
    EXPECT_EQ(ToByte(254.5), 254);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
}

TEST(WholeNumber, OutOfRangeReportsOverflow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double number : {32767.5, 32768.0, -32769.0, 1e300, inf, -inf, nan})
        EXPECT_THROW(ToInt16(number), OverflowError) << number;
    for (const double number : {2147483647.5, -2147483649.0, inf, nan}) {
        EXPECT_THROW(ToInt32(number), OverflowError) << number;
        EXPECT_EQ(Whole(number), std::nullopt) << number;
    }
    for (const double number : {-0.6, 255.5, 256.0, nan})
        EXPECT_THROW(ToByte(number), OverflowError) << number;
    // -0.5 rounds to zero, inside a byte's range, while -0.6 rounds to -1 and throws.
    EXPECT_EQ(ToByte(-0.5), 0);
}
