/*
 * Checks CellTable, the grid of cells indexed as (row, column) from 0, with row 0 the column
 * headers. The tests cover bounds and resizing, and header fields that a column's data cells read.
 * They cover column 0 kept only once written, and CellsOfRow reaching the same cells and errors as
 * Cell. The rare fields EndAddress and Items are kept only for the cells given them. Equality
 * treats a field not kept as equal to one kept empty.
 */
#include "model/records/CellTable.h"
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

TEST(CellTable, BoundsPerDimension)
{
    CellTable table;
    EXPECT_FALSE(table.IsAllocated());
    EXPECT_EQ(table.Size(), 0);
    EXPECT_THROW(table(0, 0), SubscriptOutOfRange);
    table.Redim(3, 4);
    // Redim takes upper bounds, so 3, 4 gives 4 rows of 5 columns, 20 cells.
    EXPECT_EQ(table.Size(), 20);
    EXPECT_EQ(table.UBoundRows(), 3);
    EXPECT_EQ(table.UBoundCols(), 4);
    table(3, 4).Text = "1";
    EXPECT_THROW(table(4, 0), SubscriptOutOfRange);
    EXPECT_THROW(table(0, 5), SubscriptOutOfRange);
    EXPECT_THROW(table(-1, 0), SubscriptOutOfRange);
    EXPECT_THROW(table.Header(5), SubscriptOutOfRange);
    EXPECT_THROW(table.Redim(-1, 2), SubscriptOutOfRange);
    EXPECT_EQ(table(3, 4).Text, "1");
    table.Redim(1, 4);
    // Resizing clears cells even inside the old bounds.
    EXPECT_EQ(table(1, 4).Text, "") << "a table sized anew is empty";
}

TEST(CellTable, EachCellKeepsItsOwnFieldsAndItsColumnsHeaderFields)
{
    CellTable table;
    table.Redim(2, 2);
    table(0, 2).Text = "Title";
    table(0, 2).Width = 800;
    table(0, 2).Modifiable = true;
    table(1, 2).Text = "7";
    table(1, 2).Address = "40001";
    const CellTable &read = table;
    EXPECT_EQ(read(0, 2).Text, "Title");
    EXPECT_EQ(read(1, 2).Text, "7");
    EXPECT_EQ(read(2, 2).Text, "");
    // Width and Modifiable are set on row 0, so (1,2) and (2,2) read their column's; column 1,
    // never set, reads width 0.
    EXPECT_EQ(read(1, 2).Width, 800) << "a data cell reads its column's header fields";
    EXPECT_TRUE(read(2, 2).Modifiable);
    EXPECT_EQ(read(0, 1).Width, 0);
    EXPECT_EQ(read(2, 2).Address, "");
    const ConstCellRec handedOn = table(1, 2);
    EXPECT_EQ(handedOn.Address, "40001");
}

TEST(CellTable, ColumnZeroReadsEmptyUntilWrittenAndComparesAsEmpty)
{
    CellTable table;
    table.Redim(2, 1);
    CellTable other = table;
    const CellTable &read = table;
    EXPECT_EQ(read(2, 0).Text, "");
    EXPECT_EQ(table(1, 0).Text, "") << "a writable cell of column 0";
    // A column 0 reached for writing but still empty equals one never kept.
    EXPECT_TRUE(table == other) << "column 0 kept empty equals column 0 not kept";
    EXPECT_TRUE(other == table);
    table(1, 0).Text = "x";
    EXPECT_EQ(read(1, 0).Text, "x");
    EXPECT_EQ(read(2, 0).Text, "");
    EXPECT_FALSE(table == other);
    other = table;
    EXPECT_EQ(other(1, 0).Text, "x") << "a copy keeps column 0";
}

// The reading takes a row's cells through CellsOfRow: for every row and column it reaches the cell
// that Cell reaches, and fails where Cell fails, with the same reason.
TEST(CellTable, ARowReachesTheCellsAndErrorsOfCell)
{
    // Turns either route into text, the cell's address when reached or the error's message, so
    // both routes must agree on the cell or the reason.
    const auto reached = [](const std::function<TableCellRec &()> &reach) -> std::string {
        try {
            return std::to_string(reinterpret_cast<std::uintptr_t>(&reach()));
        } catch (const SubscriptOutOfRange &error) {
            return error.what();
        }
    };
    CellTable table;
    EXPECT_EQ(reached([&]() -> TableCellRec & { return table.CellsOfRow(0)[1]; }),
              reached([&]() -> TableCellRec & { return table.Cell(0, 1); }))
        << "a table not yet sized";
    for (const auto &[lastRow, lastCol] : {std::pair{2, 3}, {0, 0}, {1, 1}}) {
        table.Redim(lastRow, lastCol);
        // Indexes run one past each end and the sizes include 0 by 0, so every in-range cell and
        // each side's bounds error is compared.
        for (long long row = -1; row <= lastRow + 1; ++row) {
            for (long long col = -1; col <= lastCol + 1; ++col) {
                EXPECT_EQ(reached([&]() -> TableCellRec & { return table.CellsOfRow(row)[col]; }),
                          reached([&]() -> TableCellRec & { return table.Cell(row, col); }))
                    << lastRow << " x " << lastCol << ": row " << row << ", column " << col;
            }
        }
    }
}

// A table keeps a text range's end and a list's items only for the cells given them; every cell
// still hands them out as its own, as before.
TEST(CellTable, RareFieldsAreEachCellsOwnAndStayInPlace)
{
    CellTable table;
    table.Redim(40, 8);
    const CellTable &read = table;
    CellRec first = table(1, 1);
    EXPECT_EQ(read(2, 2).EndAddress, "");
    EXPECT_FALSE(read(2, 2).Items.IsAllocated());
    // More cells keep their fields than fit in one piece of the table's store.
    for (long long row = 1; row <= 40; ++row) {
        for (long long col = 1; col <= 8; ++col)
            table(row, col).EndAddress = QString::number(row * 100 + col);
    }
    // first was made before all 320 cells of 40 by 8 got an EndAddress, and writing through it
    // must still reach cell (1,1).
    first.EndAddress = "first";
    first.Items.Redim(1);
    first.Items(1) = {3, "On"};
    EXPECT_EQ(read(1, 1).EndAddress, "first") << "a CellRec made before the others stays valid";
    EXPECT_EQ(read(1, 1).Items(1), (MessageItem{3, "On"}));
    // The loop gave (40,8) the text 40 x 100 + 8 = 4008.
    EXPECT_EQ(read(40, 8).EndAddress, "4008");
    EXPECT_FALSE(read(40, 8).Items.IsAllocated());
    // Rare reaches column 0 too, and throws past 40 rows or 8 columns.
    table.Rare(5, 0).EndAddress = "column 0";
    EXPECT_EQ(read(5, 0).EndAddress, "column 0");
    EXPECT_EQ(read(5, 1).EndAddress, "501");
    EXPECT_THROW(table.Rare(41, 1), SubscriptOutOfRange);
    EXPECT_THROW(read.Rare(1, 9), SubscriptOutOfRange);

    CellTable copy = table;
    copy(40, 8).EndAddress = "changed";
    EXPECT_EQ(read(40, 8).EndAddress, "4008") << "a copy keeps fields of its own";
    EXPECT_FALSE(copy == table);
    table.Redim(40, 8);
    EXPECT_EQ(read(1, 1).EndAddress, "") << "a table sized anew is empty";
    EXPECT_FALSE(read(1, 1).Items.IsAllocated());
}

TEST(CellTable, RareFieldsNotKeptCompareAsKeptEmpty)
{
    CellTable table;
    table.Redim(2, 2);
    CellTable other = table;
    // Reaching Rare(1,2) keeps an entry with empty fields, which still equals none. Redim(0)
    // allocates a list, so the tables differ until both have one.
    table.Rare(1, 2);
    EXPECT_TRUE(table == other);
    EXPECT_TRUE(other == table);
    table.Rare(1, 2).Items.Redim(0);
    EXPECT_FALSE(table == other);
    other.Rare(1, 2).Items.Redim(0);
    EXPECT_TRUE(table == other);
    other(2, 0).EndAddress = "x";
    EXPECT_FALSE(table == other);
}
