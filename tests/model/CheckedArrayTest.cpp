#include "model/CheckedArray.h"
#include "model/CheckedTable.h"
#include <gtest/gtest.h>

TEST(CheckedArray, AbsentUntilSizedAndCheckedOnEveryAccess)
{
    CheckedArray<int> array;
    EXPECT_FALSE(array.IsAllocated());
    EXPECT_THROW(array.UBound(), SubscriptOutOfRange);
    EXPECT_THROW(array(0), SubscriptOutOfRange);
    array.Redim(2);
    EXPECT_EQ(array.UBound(), 2);
    array(2) = 7;
    EXPECT_THROW(array(3), SubscriptOutOfRange);
    EXPECT_THROW(array(-1), SubscriptOutOfRange);
    array.RedimPreserve(4);
    EXPECT_EQ(array(2), 7);
    EXPECT_EQ(array(4), 0);
    array.Redim(2);
    EXPECT_EQ(array(2), 0) << "Redim empties";
    EXPECT_THROW(array.Redim(-1), SubscriptOutOfRange) << "a negative size";
    EXPECT_EQ(array.UBound(), 2) << "a refused size leaves the array";
}

TEST(CheckedTable, BoundsPerDimension)
{
    CheckedTable<int> table;
    EXPECT_THROW(table(0, 0), SubscriptOutOfRange);
    table.Redim(3, 4);
    EXPECT_EQ(table.Size(), 20);
    table(3, 4) = 1;
    EXPECT_THROW(table(4, 0), SubscriptOutOfRange);
    EXPECT_THROW(table(0, 5), SubscriptOutOfRange);
    EXPECT_THROW(table(-1, 0), SubscriptOutOfRange);
    EXPECT_THROW(table.Redim(-1, 2), SubscriptOutOfRange);
    EXPECT_EQ(table(3, 4), 1);
}
