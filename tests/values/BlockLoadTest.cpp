#include "values/grid/BlockLoad.h"
#include "tests/support/ValueBlock.h"
#include "values/registers/ReadRegisters.h"
#include <gtest/gtest.h>

namespace
{

constexpr CellKind Number = CellKind::Number;
constexpr CellKind List = CellKind::List;
constexpr CellKind TextRange = CellKind::TextRange;

struct LoadCase {
    CellMaking cell;
    std::int32_t value;  // register 40001; 40002 holds 0x4300 ("C-")
    std::int32_t readTo; // the upload read 40001 to readTo; 0: nothing
    const char *text;    // the model text after the load, "old" before
    const char *shown;   // the grid text after the load, "shown" before
};

void ExpectLoads(std::initializer_list<LoadCase> cases)
{
    for (const LoadCase &c : cases) {
        ValueBlock block(1, 1);
        block.Make(1, 1, c.cell);
        block.registers.values = {{40001, c.value}, {40002, 0x4300}};
        ReadRegisters read;
        read.Add(40001, c.readTo);
        const BlockLoadOutcome outcome =
            BlockLoad(block.quorvex, block.view, block.registers).PRO_Load_Block_From_Registers(1, read);
        const std::string name = std::string(c.cell.address) + " " + c.cell.format + " bits \"" +
                                 c.cell.bitsNegative + "\" value " + std::to_string(c.value) + " read to " +
                                 std::to_string(c.readTo);
        EXPECT_EQ(block.Cell(1, 1).Text, QLatin1String(c.text)) << name;
        EXPECT_EQ(block.Shown(1, 1), QLatin1String(c.shown)) << name;
        EXPECT_EQ(outcome.changed, QLatin1String(c.text) != QLatin1String("old")) << name;
    }
}

} // namespace

TEST(BlockLoad, EachKindOfCellTakesItsText)
{
    ExpectLoads({
        {{"40001"}, 65535, 40001, "65535", "shown"},
        {{"40001", "TIME"}, 90, 40001, "1:30", "shown"},
        {{"40001", "TIMEMM"}, 3725, 40001, "62", "shown"},
        {{"40001", "TIMESS"}, 3725, 40001, "05", "shown"},
        {{"40001", "", List}, 2, 40001, "2", "Two"},
        {{"40001", "", List}, 7, 40001, "7", "7"}, // no item carries the value
        {{"40001", "", TextRange}, 0x4142, 40002, "ABC ", "shown"},
        {{"40001/HI"}, 4660, 40001, "18", "18"},
        {{"40001/LO", "", List}, 258, 40001, "2", "Two"},
        // No readable form: nothing is written; no register: the grid shows the model text.
        {{"40001/hi"}, 4660, 40001, "old", "shown"},
        {{"40001/XX"}, 4660, 40001, "old", "shown"},
        {{""}, 4660, 40001, "old", "old"},
        {{"Speed", "", List}, 4660, 40001, "old", "old"},
        // A register number beyond the 32-bit range keeps the cell's texts.
        {{"99999999999"}, 4660, 40001, "old", "shown"},
        {{"1e10/HI"}, 4660, 40001, "old", "shown"},
    });
}

// The store holds zeros, or an earlier connection's values, for what the upload did not read.
TEST(BlockLoad, CellsWhoseRegistersWereNotAllReadKeepTheirTexts)
{
    ExpectLoads({
        {{"40001"}, 7, 0, "old", "shown"},
        {{"40001", "TIME"}, 90, 0, "old", "shown"},
        {{"40001", "", List}, 2, 0, "old", "shown"},
        {{"40001/LO", "", List}, 258, 0, "old", "shown"},
        {{"40001", "", TextRange}, 0x4142, 40001, "old", "shown"}, // its second register unread
        {{"40001", "", Number, "8"}, 133, 0, "old", "shown"},
        {{"40001", "", Number, "ABC"}, 133, 0, "old", "shown"},
        {{"", "", Number}, 0, 0, "old", "old"}, // no register to read
    });
}

TEST(BlockLoad, SignReadingOnlyForPlainNumbers)
{
    ExpectLoads({
        {{"40001", "", Number, "16"}, 65535, 40001, "-1", "shown"},
        {{"40001", "", Number, "16"}, 32768, 40001, "32768", "shown"},
        {{"40001", "NUMERIC", Number, "16"}, 32769, 40001, "-32767", "shown"},
        {{"40001", "", Number, "8"}, 133, 40001, "-5", "shown"},
        {{"40001", "", Number, "8"}, 128, 40001, "0", "shown"},
        {{"40001", "", Number, "7.5"}, 133, 40001, "-5", "shown"}, // bit 8, half to even
        {{"40001", "", Number, "0"}, 65535, 40001, "65535", "shown"},
        {{"40001", "", Number, "  "}, 65535, 40001, "65535", "shown"},
        // Lists, format words, text ranges and byte halves keep their own rules.
        {{"40001", "", List, "8"}, 130, 40001, "130", "Heat"},
        {{"40001", "TIME", Number, "8"}, 133, 40001, "2:13", "shown"},
        {{"40001", "NUMERIC_UNSIGNED", Number, "16"}, 65535, 40001, "65535", "shown"},
        {{"40001", "", TextRange, "16"}, 0x4142, 40002, "ABC ", "shown"},
        {{"40001/LO", "", Number, "8"}, 133, 40001, "133", "133"},
        {{"40001", "TIME", Number, "ABC"}, 90, 40001, "1:30", "shown"},
        // A BitsNegativeFormat that is not a number reads no plain number.
        {{"40001", "", Number, "ABC"}, 133, 40001, "old", "shown"},
        {{"40001", "", Number, "8 bits"}, 133, 40001, "old", "shown"},
    });
}

TEST(BlockLoad, ColumnsThatCannotBeReadAreToldOnceAndTheLoadGoesOn)
{
    ValueBlock block(3, 3);
    for (int r = 1; r <= 3; ++r) {
        block.Make(r, 1, {"40001", "", Number, "ABC"});
        block.Make(r, 2, {"40002", "TIME", Number, "XY"}); // no plain number: nothing to tell
        block.Make(r, 3, {"40003", "", Number, "8"});
    }
    block.Make(1, 3, {"99999999999", "", Number, "8"});
    block.registers.values = {{40001, 5}, {40002, 90}, {40003, 133}};
    ReadRegisters read;
    read.Add(40001, 40003);

    BlockLoad load(block.quorvex, block.view, block.registers);
    EXPECT_EQ(load.PRO_Load_Block_From_Registers(1, read).unreadable, (QList<UnreadableSignColumn>{{1, 1}}));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(block.Cell(r, 1).Text, QStringLiteral("old")) << r;
        EXPECT_EQ(block.Cell(r, 2).Text, QStringLiteral("1:30")) << r;
    }
    EXPECT_EQ(block.Cell(1, 3).Text, QStringLiteral("old")); // overflow: kept, and the load goes on
    EXPECT_EQ(block.Cell(2, 3).Text, QStringLiteral("-5"));
    EXPECT_EQ(block.Cell(3, 3).Text, QStringLiteral("-5"));
}

TEST(BlockLoad, GridGrowsToTheBlockAndNeverShrinks)
{
    ValueBlock block(3, 2);
    block.Make(3, 2, {"40001/LO"});
    block.registers.values = {{40001, 7}};
    ReadRegisters read;
    read.Add(40001, 40001);
    BlockLoad load(block.quorvex, block.view, block.registers);

    block.grid.setRows(2);
    block.grid.setCols(1);
    EXPECT_TRUE(load.PRO_Load_Block_From_Registers(1, read).changed);
    EXPECT_EQ(block.grid.Rows(), 4);
    EXPECT_EQ(block.grid.Cols(), 2);
    EXPECT_EQ(block.grid.TextMatrix(3, 1), QStringLiteral("7"));

    block.grid.setRows(9);
    block.grid.setCols(5);
    // The same registers again: the document already holds their texts.
    EXPECT_FALSE(load.PRO_Load_Block_From_Registers(1, read).changed);
    EXPECT_EQ(block.grid.Rows(), 9);
    EXPECT_EQ(block.grid.Cols(), 5);

    // Row 0 only grows the grid to block 0's size; a block the model does not hold changes nothing.
    FieldRec &zero = block.quorvex.Model.Fields(0);
    zero.Rows = 12;
    zero.Cols = 6;
    zero.Cells.Redim(12, 6);
    const ModelRec before = block.quorvex.Model;
    EXPECT_TRUE(load.PRO_Load_Block_From_Registers(0, read).unreadable.isEmpty());
    EXPECT_EQ(block.grid.Rows(), 13);
    EXPECT_EQ(block.grid.Cols(), 6);
    EXPECT_TRUE(load.PRO_Load_Block_From_Registers(3, read).unreadable.isEmpty());
    EXPECT_TRUE(load.PRO_Load_Block_From_Registers(-1, read).unreadable.isEmpty());
    EXPECT_EQ(block.quorvex.Model, before);
    EXPECT_EQ(block.grid.Rows(), 13);
}
