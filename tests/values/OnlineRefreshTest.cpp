#include "values/grid/OnlineRefresh.h"
#include "tests/support/ValueBlock.h"
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

constexpr CellKind Number = CellKind::Number;
constexpr CellKind List = CellKind::List;
constexpr CellKind TextRange = CellKind::TextRange;
constexpr int RowHeight = 285;

// A refresh of block 1 with the active group ALWAYS, whose one polling block holds registers 40001
// and 40002 until a test sets others.
struct Refreshed : ValueBlock {
    Refreshed(int rows, int cols) : ValueBlock(rows, cols)
    {
        Poll({{40001, 40002, QStringLiteral("ALWAYS")}});
    }
    void Refresh() { refresh.PRO_Refresh_Online_Values(1); }
    // The template's polling blocks, as another document opened would set them.
    void Poll(const std::vector<HoldingBlockRec> &blocks)
    {
        quorvex.HoldingBlockCount = static_cast<std::int16_t>(blocks.size());
        quorvex.HoldingBlocks.Redim(quorvex.HoldingBlockCount);
        for (std::size_t k = 0; k < blocks.size(); ++k)
            quorvex.HoldingBlocks(static_cast<long long>(k) + 1) = blocks[k];
    }

    bool lost = false;
    QString ActiveModbusGroup = QStringLiteral("ALWAYS");
    int marks = 0; // the document marked modified
    OnlineRefresh refresh{quorvex,           view,      registers,          [this] { return lost; },
                          ActiveModbusGroup, RowHeight, [this] { ++marks; }};
};

struct RefreshCase {
    CellMaking cell;
    const char *before; // the text of the document and the grid before the refresh
    std::int32_t value; // register 40001; 40002 holds 0x4300 ("C-")
    bool lost;
    const char *text;  // the model text after the refresh
    const char *shown; // the grid text after the refresh
};

// A document text that changed marks the document modified, once.
void ExpectRefreshes(std::initializer_list<RefreshCase> cases)
{
    for (const RefreshCase &c : cases) {
        Refreshed block(1, 1);
        block.Make(1, 1, c.cell);
        block.Cell(1, 1).Text = QLatin1String(c.before);
        block.grid.setTextMatrix(1, 0, QLatin1String(c.before));
        block.registers.values = {{40001, c.value}, {40002, 0x4300}};
        block.lost = c.lost;
        block.Refresh();
        const std::string name = std::string(c.cell.address) + " " + c.cell.format + " bits \"" +
                                 c.cell.bitsNegative + "\" group " + c.cell.group + " before \"" + c.before +
                                 "\" value " + std::to_string(c.value) + (c.lost ? " lost" : "");
        EXPECT_EQ(block.Cell(1, 1).Text, QLatin1String(c.text)) << name;
        EXPECT_EQ(block.Shown(1, 1), QLatin1String(c.shown)) << name;
        EXPECT_EQ(block.marks, std::strcmp(c.text, c.before) != 0 ? 1 : 0) << name;
    }
}

} // namespace

TEST(OnlineRefresh, CellsOfTheActiveGroup)
{
    ExpectRefreshes({
        // The document takes what the grid shows; a number that reads the same keeps its text.
        {{"40001"}, "5", 65535, false, "65535", "65535"},
        {{"40001"}, "5.0", 5, false, "5.0", "5.0"},
        {{"40001"}, "5.0", 6, false, "6", "6"},
        {{"40001"}, "???", 0, false, "0", "0"},
        {{"40001"}, "abc", 7, false, "7", "7"},
        {{"40001", "NUMERIC"}, "", 3, false, "3", "3"},
        {{"40001", "TIME"}, "0:00", 90, false, "1:30", "1:30"},
        {{"40001", "TIME"}, "1:30", 90, false, "1:30", "1:30"},
        {{"40001", "TIMESS"}, "", 3725, false, "05", "05"},
        {{"40001", "NUMERIC_UNSIGNED"}, "", 65535, false, "65535", "65535"},
        {{"40001", "", List}, "", 2, false, "2", "Two"},
        {{"40001", "", List}, "2", 2, false, "2", "Two"},
        {{"40001", "", TextRange}, "", 0x4142, false, "ABC ", "ABC "},
        {{"40001/HI"}, "", 4660, false, "18", "18"},
        {{"40001/LO", "", List}, "", 258, false, "2", "Two"},
        // Nothing for the rest, nor for a register number beyond the 32-bit range.
        {{"40001/hi"}, "x", 4660, false, "x", "x"},
        {{""}, "x", 4660, false, "x", "x"},
        {{"99999999999"}, "x", 4660, false, "x", "x"},
        {{"99999999999", "TIME"}, "x", 4660, false, "x", "x"},
        // Columns of other groups never change; the group's case counts.
        {{"40001", "", Number, "", ""}, "x", 7, false, "x", "x"},
        {{"40001", "TIME", Number, "", "always"}, "x", 90, false, "x", "x"},
        {{"40001/HI", "", Number, "", "NONE"}, "x", 4660, false, "x", "x"},
    });
}

// The document never takes the "???" shown in place of a value.
TEST(OnlineRefresh, LostCommunicationHidesPlainCellsOnly)
{
    ExpectRefreshes({
        {{"40001"}, "5", 7, true, "5", "???"},
        {{"40001", "TIME"}, "1:00", 90, true, "1:00", "???"},
        {{"40001", "", List}, "1", 2, true, "1", "???"},
        {{"40001", "", TextRange}, "AB", 0x4142, true, "AB", "???"},
        {{"40001/HI"}, "", 4660, true, "18", "18"},
        {{"40001/LO", "", List}, "", 258, true, "2", "Two"},
        {{""}, "x", 0, true, "x", "x"},
        {{"40001", "", Number, "", "NONE"}, "x", 7, true, "x", "x"},
    });
}

// The same reading of BitsNegativeFormat as the block load, for plain numbers only; a column it
// cannot read keeps its values, as the block load keeps them.
TEST(OnlineRefresh, SignReadingOnlyForPlainNumbers)
{
    ExpectRefreshes({
        {{"40001", "", Number, "8"}, "", 133, false, "-5", "-5"},
        {{"40001", "", Number, "16"}, "", 65535, false, "-1", "-1"},
        {{"40001", "", Number, "7.5"}, "", 133, false, "-5", "-5"},
        {{"40001", "", Number, "0"}, "", 65535, false, "65535", "65535"},
        {{"40001", "", Number, "ABC"}, "3", 65535, false, "3", "3"},
        {{"40001", "", Number, "8"}, "-5.0", 133, false, "-5.0", "-5.0"},
        {{"40001", "TIME", Number, "8"}, "", 133, false, "2:13", "2:13"},
        {{"40001", "", List, "8"}, "", 130, false, "130", "Heat"},
        {{"40001/LO", "", Number, "8"}, "", 133, false, "133", "133"},
    });
}

TEST(OnlineRefresh, TicksThroughLostCommunication)
{
    Refreshed block(1, 2);
    block.Make(1, 1, {"40001"});
    block.Make(1, 2, {"40002/LO"});
    block.registers.values = {{40001, 0}, {40002, 1}};
    block.Refresh();
    EXPECT_EQ(block.Shown(1, 1), QStringLiteral("0"));
    EXPECT_EQ(block.Shown(1, 2), QStringLiteral("1"));

    block.lost = true;
    block.registers.values = {{40001, 0}, {40002, 2}};
    block.Refresh();
    EXPECT_EQ(block.Shown(1, 1), QStringLiteral("???"));
    EXPECT_EQ(block.Shown(1, 2), QStringLiteral("2"));

    block.lost = false;
    block.Refresh();
    EXPECT_EQ(block.Shown(1, 1), QStringLiteral("0"));
}

TEST(OnlineRefresh, OnlyTheColumnsOfTheGroupActiveAtEachTick)
{
    Refreshed block(1, 2);
    block.Make(1, 1, {"40001", "", Number, "", "ALWAYS"});
    block.Make(1, 2, {"40001", "", Number, "", "NONE"});
    block.registers.values = {{40001, 7}};
    block.Refresh();
    EXPECT_EQ(block.refresh.RefreshGroup(), QStringLiteral("ALWAYS"));
    EXPECT_EQ(block.Shown(1, 1), QStringLiteral("7"));
    EXPECT_EQ(block.Shown(1, 2), QStringLiteral("shown"));

    block.ActiveModbusGroup = QStringLiteral("NONE");
    block.registers.values = {{40001, 8}};
    block.Refresh();
    EXPECT_EQ(block.refresh.RefreshGroup(), QStringLiteral("NONE"));
    EXPECT_EQ(block.Shown(1, 1), QStringLiteral("7"));
    EXPECT_EQ(block.Shown(1, 2), QStringLiteral("8"));
}

TEST(OnlineRefresh, EveryRowOfTheGridTakesTheRowHeight)
{
    Refreshed block(2, 1);
    block.grid.setRows(5);
    for (int i = 0; i < 5; ++i)
        block.grid.setRowHeight(i, 100 + 200 * i);
    block.Refresh();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(block.grid.RowHeight(i), RowHeight) << i;
}

// The grid may show fewer rows and columns than the block, or another block than the one refreshed:
// the document takes every value polled, the grid only those of the block it shows.
TEST(OnlineRefresh, TheDocumentTakesWhatTheGridDoesNotShow)
{
    Refreshed block(3, 3);
    for (int r = 1; r <= 3; ++r) {
        for (int k = 1; k <= 3; ++k)
            block.Make(r, k, {"40001", "TIME"});
    }
    block.registers.values = {{40001, 90}};
    block.grid.setRows(3);
    block.grid.setCols(2);
    block.Refresh();
    EXPECT_EQ(block.Shown(2, 2), QStringLiteral("1:30"));
    EXPECT_EQ(block.Cell(2, 2).Text, QStringLiteral("1:30"));
    EXPECT_EQ(block.Cell(3, 1).Text, QStringLiteral("1:30"));
    EXPECT_EQ(block.Cell(1, 3).Text, QStringLiteral("1:30"));
    EXPECT_EQ(block.marks, 1);

    block.registers.values = {{40001, 61}};
    for (std::int16_t Row : {0, 2, 3, -1}) {
        block.grid.setTextMatrix(1, 0, QStringLiteral("shown"));
        EXPECT_NO_THROW(block.refresh.PRO_Refresh_Online_Values(Row)) << Row;
        EXPECT_EQ(block.Cell(1, 1).Text, QStringLiteral("1:01")) << Row;
        EXPECT_EQ(block.Cell(3, 3).Text, QStringLiteral("1:01")) << Row;
        EXPECT_EQ(block.Shown(1, 1), QStringLiteral("shown")) << Row;
    }
    EXPECT_EQ(block.marks, 2);
}

// Each address is read once, and again when it is another, as in a document opened since.
TEST(OnlineRefresh, AnAddressChangedSinceTheLastTickIsReadAgain)
{
    Refreshed block(1, 2);
    block.Make(1, 1, {"40001"});
    block.Make(1, 2, {"40002"});
    block.registers.values = {{40001, 7}, {40002, 0x1234}};
    block.Refresh();
    EXPECT_EQ(block.Cell(1, 2).Text, QStringLiteral("4660"));

    block.Make(1, 2, {"40002/HI"});
    block.Refresh();
    EXPECT_EQ(block.Cell(1, 2).Text, QStringLiteral("18"));

    FieldRec &field = block.quorvex.Model.Fields(1);
    field.Rows = 2;
    field.Cols = 1;
    field.Cells.Redim(2, 1);
    block.Make(1, 1, {"40002/LO"});
    block.Make(2, 1, {"40001"});
    block.Refresh();
    EXPECT_EQ(block.Cell(1, 1).Text, QStringLiteral("52"));
    EXPECT_EQ(block.Cell(2, 1).Text, QStringLiteral("7"));
}

// The control polls only the blocks of the active group, and every block while that is "NONE": the
// store holds zeros, or an earlier transfer's values, for any other register, which neither the
// document nor the grid takes.
TEST(OnlineRefresh, OnlyRegistersInPollingBlocksOfTheActiveGroup)
{
    const QString Always = QStringLiteral("ALWAYS");
    const QString Slow = QStringLiteral("SLOW");
    struct PollCase {
        std::vector<HoldingBlockRec> blocks;
        CellMaking cell;
        const char *active; // the active group
        const char *text;   // the model text after the refresh; the grid shows the same
    };
    const PollCase cases[] = {
        {{{40001, 40002, Always}}, {"40002"}, "ALWAYS", "17220"},
        {{{40002, 40002, Always}}, {"40002/HI"}, "ALWAYS", "67"},
        {{{40001, 40001, Always}, {40002, 40009, Always}}, {"40001", "", TextRange}, "ALWAYS", "ABCD"},
        {{{40001, 40002, Slow}}, {"40002", "", Number, "", "NONE"}, "NONE", "17220"},
        {{}, {"40002"}, "ALWAYS", "old"},
        {{{40003, 40009, Always}, {40001, 40001, Always}}, {"40002"}, "ALWAYS", "old"},
        {{{40001, 40002, Slow}}, {"40002/HI"}, "ALWAYS", "old"},
        {{{40002, 40009, Always}}, {"40001", "", TextRange}, "ALWAYS", "old"},
    };
    for (const PollCase &c : cases) {
        Refreshed block(1, 1);
        block.Poll(c.blocks);
        block.ActiveModbusGroup = QLatin1String(c.active);
        block.Make(1, 1, c.cell);
        block.registers.values = {{40001, 0x4142}, {40002, 0x4344}};
        block.Refresh();
        const bool stored = std::strcmp(c.text, "old") != 0;
        const std::string name = std::string(c.cell.address) + " active " + c.active + " blocks " +
                                 std::to_string(c.blocks.size());
        EXPECT_EQ(block.Cell(1, 1).Text, QLatin1String(c.text)) << name;
        EXPECT_EQ(block.Shown(1, 1), stored ? QLatin1String(c.text) : QLatin1String("shown")) << name;
    }

    // Other polling blocks, or another group, count from the next tick.
    Refreshed block(1, 2);
    block.Make(1, 1, {"40002"});
    block.Make(1, 2, {"40002", "", Number, "", "SLOW"});
    block.registers.values = {{40002, 9}};
    block.Poll({{40003, 40003, Always}});
    block.Refresh();
    EXPECT_EQ(block.Cell(1, 1).Text, QStringLiteral("old"));
    block.Poll({{40002, 40002, Always}});
    block.Refresh();
    EXPECT_EQ(block.Cell(1, 1).Text, QStringLiteral("9"));
    block.ActiveModbusGroup = Slow;
    block.Refresh();
    EXPECT_EQ(block.Cell(1, 2).Text, QStringLiteral("old"));
}
