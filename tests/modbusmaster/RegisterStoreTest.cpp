/*
 * Tests how RegisterStore is sized and indexed. Define_DB_Analogas sets a first register and a
 * count, giving slots 0 to count + 2. 4xxxx addresses map to indices through that offset, and
 * reads outside the store give 0. Bad counts throw and change nothing. StoreOf100 builds the
 * 100-register store at offset 1 that most tests start from.
 */
#include "modbusmaster/engine/RegisterStore.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace
{

RegisterStore StoreOf100()
{
    RegisterStore store;
    store.Define_DB_Analogas(1, 100, true);
    return store;
}

} // namespace

TEST(RegisterStore, UndimensionedStoreReadsZero)
{
    const RegisterStore store;
    EXPECT_FALSE(store.IsDimensioned());
    EXPECT_EQ(store.UpperBound(), -1);
    // Before any Define_DB_Analogas the bound is -1 and every read gives 0.
    EXPECT_EQ(store.Valor_analoga(40001), 0);
}

TEST(RegisterStore, BoundsFollowTheRegisterCountPlusTwo)
{
    RegisterStore store = StoreOf100();
    // 100 + 2 = 102, so indices 0 to 102 accept values and StoreAt returns false on either side.
    EXPECT_EQ(store.UpperBound(), 102);
    ASSERT_TRUE(store.StoreAt(1, 11));
    ASSERT_TRUE(store.StoreAt(102, 22));
    EXPECT_FALSE(store.StoreAt(103, 33));
    EXPECT_FALSE(store.StoreAt(-1, 33));
    EXPECT_EQ(store.Valor_analoga(40001), 11);
    EXPECT_EQ(store.Valor_analoga(40102), 22);
    // With offset 1, 40103 maps to index 103, one past the bound, and reads as 0. The far negative
    // 64-bit address also reads 0 rather than failing.
    EXPECT_EQ(store.Valor_analoga(40103), 0);
    EXPECT_EQ(store.Valor_analoga(40000), 0); // index 0, never polled
    EXPECT_EQ(store.Valor_analoga(39000), 0);
    EXPECT_EQ(store.Valor_analoga(INT64_C(-9000000000)), 0);
}

TEST(RegisterStore, SignedReadsKeep32768Positive)
{
    struct Case {
        std::int32_t stored, unsignedRead, signedRead;
    };
    // A signed read turns stored values above 32768 into value - 65536: 32769 gives -32767 and
    // 65535 gives -1. 32768 itself stays positive.
    const std::vector<Case> cases{
        {0, 0, 0}, {32767, 32767, 32767}, {32768, 32768, 32768}, {32769, 32769, -32767}, {65535, 65535, -1},
    };
    RegisterStore store = StoreOf100();
    for (const Case &c : cases) {
        store.StoreAt(5, c.stored);
        EXPECT_EQ(store.Valor_analoga(40005), c.unsignedRead) << c.stored;
        EXPECT_EQ(store.Valor_analoga(40005, true), c.signedRead) << c.stored;
    }
}

TEST(RegisterStore, ResizingKeepsOrClearsValues)
{
    RegisterStore store = StoreOf100();
    store.StoreAt(3, 7);
    store.StoreAt(100, 8);
    // With false, values inside the new size survive: index 3 keeps 7 while the bound drops to 12.
    store.Define_DB_Analogas(1, 10, false);
    EXPECT_EQ(store.UpperBound(), 12);
    EXPECT_EQ(store.ValueAt(3), 7);
    store.Define_DB_Analogas(1, 100, false);
    EXPECT_EQ(store.ValueAt(100), 0); // cut off by the smaller size
    // With true, every value is cleared.
    store.Define_DB_Analogas(1, 100, true);
    EXPECT_EQ(store.ValueAt(3), 0);
}

TEST(RegisterStore, BadCountIsRefusedAndLosesNothing)
{
    RegisterStore store = StoreOf100();
    store.StoreAt(3, 7);
    // A negative count and one above MaxRegisters both throw out_of_range; the bound, offset and
    // values stay as they were.
    EXPECT_THROW(store.Define_DB_Analogas(5, -3, true), std::out_of_range);
    EXPECT_THROW(store.Define_DB_Analogas(5, RegisterStore::MaxRegisters + 1, true), std::out_of_range);
    EXPECT_EQ(store.UpperBound(), 102);
    EXPECT_EQ(store.Offset_Analogas(), 1);
    EXPECT_EQ(store.ValueAt(3), 7);
}

TEST(RegisterStore, OffsetMovesPolledRegistersButNotMultipleWrites)
{
    RegisterStore store;
    store.Define_DB_Analogas(11, 100, true);
    // The store's offset is 11, so 40011 is index 1. Written registers ignore that offset: 40011
    // gives 11, 30005 gives 5, and 29999 gives -10001.
    EXPECT_EQ(store.IndexOfRegister(40011), 1);
    EXPECT_EQ(RegisterStore::IndexOfWrittenRegister(40011), 11);
    EXPECT_EQ(RegisterStore::IndexOfWrittenRegister(30005), 5);
    EXPECT_EQ(RegisterStore::IndexOfWrittenRegister(29999), 29999 - 40000);
}

TEST(RegisterStore, WrittenValuesLandFromTheirBaseAndSkipOutside)
{
    RegisterStore store;
    store.Define_DB_Analogas(1, 10, true);
    const std::vector<std::int32_t> values{-5, 6, 7, 8};
    store.StoreWrittenValues(40010, values); // indices 10, 11, 12, 13: 13 lies outside
    EXPECT_EQ(store.ValueAt(10), -5);
    EXPECT_EQ(store.ValueAt(11), 6);
    EXPECT_EQ(store.ValueAt(12), 7);
    EXPECT_EQ(store.ValueAt(13), 0);
    // Base 30001 also maps to index 1.
    store.StoreWrittenValues(30001, values);
    EXPECT_EQ(store.ValueAt(1), -5);
}
