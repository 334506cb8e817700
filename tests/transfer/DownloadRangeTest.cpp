// The K7290 download ranges: which range holds a register, and the range's values with one
// register replaced and the others as the controller holds them.
#include "OneBlockDownload.h"
#include "transfer/download/DownloadRangeHolding.h"
#include "transfer/download/DownloadRangeWrite.h"
#include <gtest/gtest.h>

TEST(DownloadRange, TheFirstRangeOfTheKindThatHoldsTheRegister)
{
    OneBlockDownload t;
    t.AddRange("40001", "40010", 0);
    t.AddRange("40101", "40110", 0);
    t.AddRange("40005", "40020", 0); // overlaps the first
    t.AddRange("40001", "40010", 1);
    t.AddRange("40201", "40300", 2);
    t.AddRange("40400", "40399", 0); // ends before it starts: holds nothing
    t.AddRange("4050x", "40510", 0); // not a number
    const struct {
        std::int16_t kind;
        std::int32_t reg;
        const char *start; // nullptr: no range
    } cases[] = {
        {0, 40001, "40001"}, {0, 40010, "40001"}, {0, 40105, "40101"}, {0, 40007, "40001"},
        {0, 40015, "40005"}, {0, 40050, nullptr}, {0, 40000, nullptr}, {0, 40399, nullptr},
        {0, 40505, nullptr}, {1, 40005, "40001"}, {1, 40015, nullptr}, {2, 40201, "40201"},
        {2, 40005, nullptr}, {0, 0, nullptr}, // the empty record after the last range
    };
    for (const auto &c : cases) {
        const std::optional<DownloadBlockRec> range =
            DownloadRangeHolding(t.quorvex.DownloadBlocks, c.kind, c.reg);
        if (c.start == nullptr) {
            EXPECT_FALSE(range.has_value()) << c.kind << " " << c.reg;
            continue;
        }
        ASSERT_TRUE(range.has_value()) << c.kind << " " << c.reg;
        EXPECT_EQ(range->StartAddr, QLatin1String(c.start)) << c.kind << " " << c.reg;
        EXPECT_EQ(range->BlockType, c.kind);
    }
    EXPECT_FALSE(DownloadRangeHolding(CheckedArray<DownloadBlockRec>(), 0, 40001).has_value());
}

TEST(DownloadRange, TheRangeAsReadWithOneRegisterReplaced)
{
    OneBlockDownload t;
    for (std::int32_t reg = 40001; reg <= 40010; ++reg)
        t.Read(reg, reg - 40000);
    const RegisterWrite write = DownloadRangeWrite({"40001", "40010", 0}, 40006, {600}, t.Fresh());
    EXPECT_FALSE(write.Refused());
    EXPECT_EQ(write.first, 40001);
    EXPECT_EQ(write.values, (QList<std::int32_t>{1, 2, 3, 4, 5, 600, 7, 8, 9, 10}));
    // Values beyond the range's end are cut.
    EXPECT_EQ(DownloadRangeWrite({"40001", "40010", 2}, 40009, {90, 100, 110}, t.Fresh()).values,
              (QList<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 90, 100}));
}

TEST(DownloadRange, AStaleRegisterOrARangeOneWriteCannotCarryIsRefused)
{
    OneBlockDownload t;
    for (std::int32_t reg = 40001; reg <= 40124; ++reg)
        t.Read(reg, 1);
    t.store.values[40200] = 7; // the store holds it, but this download did not read it
    t.read.Add(40201, 40210);
    EXPECT_EQ(
        DownloadRangeWrite({"40200", "40205", 0}, 40203, {5}, t.Fresh()).refusal,
        QLatin1String("Register 40200 of the download range 40200-40205 was not read from the controller"));
    // The replaced register itself need not have been read.
    EXPECT_FALSE(DownloadRangeWrite({"40200", "40205", 0}, 40200, {5}, t.Fresh()).Refused());
    EXPECT_EQ(DownloadRangeWrite({"40001", "40123", 0}, 40001, {5}, t.Fresh()).values.size(), 123);
    EXPECT_EQ(
        DownloadRangeWrite({"40001", "40124", 0}, 40001, {5}, t.Fresh()).refusal,
        QLatin1String("The download range 40001-40124 spans more than the 123 registers one write carries"));
}
