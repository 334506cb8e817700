/*
 * Tests CheckedArray, whose valid indexes run from 0 to UBound inclusive and where every access
 * outside them, or any access before allocation, throws SubscriptOutOfRange. It also checks that
 * with a SharedVector container a copy that is written to no longer affects the original.
 */
#include "model/records/CheckedArray.h"
#include "model/records/SharedVector.h"
#include <gtest/gtest.h>

TEST(CheckedArray, AbsentUntilSizedAndCheckedOnEveryAccess)
{
    CheckedArray<int> array;
    EXPECT_FALSE(array.IsAllocated());
    EXPECT_THROW(array.UBound(), SubscriptOutOfRange);
    EXPECT_THROW(array(0), SubscriptOutOfRange);
    // Redim(2) allocates elements 0 to 2, all zero.
    array.Redim(2);
    EXPECT_EQ(array.UBound(), 2);
    array(2) = 7;
    EXPECT_THROW(array(3), SubscriptOutOfRange);
    EXPECT_THROW(array(-1), SubscriptOutOfRange);
    // RedimPreserve keeps existing values and zeroes the new elements.
    array.RedimPreserve(4);
    EXPECT_EQ(array(2), 7);
    EXPECT_EQ(array(4), 0);
    array.Redim(2);
    EXPECT_EQ(array(2), 0) << "Redim empties";
    EXPECT_THROW(array.Redim(-1), SubscriptOutOfRange) << "a negative size";
    EXPECT_EQ(array.UBound(), 2) << "a refused size leaves the array";
}

TEST(CheckedArray, ASharedContainerCopiesOnlyWhenACopyChanges)
{
    CheckedArray<int, SharedVector<int>> first;
    first.Redim(1);
    first(1) = 5;
    // The copy shares storage until second(1) is written; the write must leave first unchanged.
    CheckedArray<int, SharedVector<int>> second = first;
    second(1) = 6;
    EXPECT_EQ(first(1), 5);
    EXPECT_EQ(second(1), 6);
    EXPECT_FALSE(first == second);
}
