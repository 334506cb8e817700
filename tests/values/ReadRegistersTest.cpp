/*
 * Checks the record of which registers were read: Add records spans, Holds and HoldsAll query
 * them, and Clear empties the record.
 */
#include "values/registers/ReadRegisters.h"
#include <gtest/gtest.h>

TEST(ReadRegisters, HoldsASpanOnlyWhenEveryRegisterOfItWasRead)
{
    ReadRegisters read;
    EXPECT_FALSE(read.Holds(40001));
    read.Add(40001, 40010);
    read.Add(40020, 40030);
    read.Add(40011, 40015);
    read.Add(40050, 40040); // an empty range reads nothing
    // Adjoining spans join, so 40001 to 40015 counts as held. 40016 to 40019 were never added, so
    // 40001 to 40020 is not held. A reversed span is never held, even inside read registers.
    const struct {
        std::int32_t first;
        std::int32_t last;
        bool held;
    } cases[] = {
        {40001, 40001, true},  {40010, 40010, true},  {40001, 40015, true}, // adjoining ranges
        {40016, 40016, false}, {40001, 40020, false}, {40020, 40030, true},
        {40045, 40045, false}, {40005, 40004, false}, {2147483647, 2147483647, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(read.HoldsAll(c.first, c.last), c.held) << c.first << "-" << c.last;
    read.Clear();
    EXPECT_FALSE(read.Holds(40001));
}
