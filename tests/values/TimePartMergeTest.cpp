// The one rule for a minutes or seconds part merged into its register of seconds.
#include "runtime/NumberReading.h"
#include "tests/support/TimePartCases.h"
#include <gtest/gtest.h>
#include <limits>

TEST(TimePartMerge, WholePartsMergeWithTheOtherPartAsHeld)
{
    // Each shared case gives the part, the typed text (put through FullValue), the seconds held
    // and the expected refusal and value.
    for (const TimePartCase &c : TimePartCases) {
        const MergedTimePart merged = MergeTimePart(c.part, FullValue(QLatin1String(c.typed)), c.held);
        EXPECT_EQ(merged.refusal, c.expected.refusal) << Describe(c);
        EXPECT_EQ(merged.value, c.expected.value) << Describe(c);
    }
}

TEST(TimePartMerge, NoNumberIsWhole)
{
    // NaN, infinity, 1e20 and 0.5 are all expected to be refused as NotWhole, so that refusal
    // covers more than fractions.
    for (const double typed :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e20, 0.5})
        EXPECT_EQ(MergeTimePart(TimePart::Seconds, typed, 0).refusal, MergedTimePart::Refusal::NotWhole)
            << typed;
}
