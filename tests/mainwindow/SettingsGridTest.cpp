// The settings grid: one block's layout, colours and texts, offline from the model and online from
// the registers; and the widths the user drags, which go back to the block the grid shows.
#include "tests/support/Printers.h"

#include "mainwindow/grids/SettingsGrid.h"
#include "model/valuetexts/ColorFromName.h"
#include "platform/FlexGrid.h"
#include "tests/support/FakeRegisters.h"
#include "tests/support/ModelHarness.h"

#include <gtest/gtest.h>

namespace
{

// Block 1: a description column, a modifiable list column and a modifiable byte-half column of no
// poll group, and a time column of the ALWAYS group. Block 2 has no data rows. The control polls
// the block's registers with the ALWAYS group.
const char *Template = "[CONFIGURATION_FIELDS]\n"
                       "FIELD_1_DESC=Outputs\nFIELD_1_RC=2,4\n"
                       "FIELD_2_DESC=Empty\nFIELD_2_RC=0,2\n"
                       "[FIELD_1_COLUMNS]\n"
                       "COL_1_DESC=Output\nCOL_1_WIDTH=1100\nCOL_1_ALIGNMENT=LEFT\n"
                       "COL_1_MODIFIABLE=NO\nCOL_1_MDBUSREQUEST=NONE\n"
                       "COL_2_DESC=Mode\nCOL_2_WIDTH=800\nCOL_2_ALIGNMENT=Right\n"
                       "COL_2_MODIFIABLE=YES\nCOL_2_MDBUSREQUEST=ALWAYS\n"
                       "COL_3_DESC=Input\nCOL_3_WIDTH=555\nCOL_3_ALIGNMENT=rigth\n"
                       "COL_3_MODIFIABLE=YES\nCOL_3_MDBUSREQUEST=NONE\n"
                       "COL_4_DESC=Delay\nCOL_4_WIDTH=700\nCOL_4_ALIGNMENT=CENTER\n"
                       "COL_4_MODIFIABLE=NO\nCOL_4_MDBUSREQUEST=ALWAYS\n"
                       "[FIELD_1_CONFIGURATION]\n"
                       "ROWADDRESS_1=,40011,40021/HI,40031\n"
                       "ROWADDRESS_2=,40012,40021/LO,40032\n"
                       "ROWADDRESSFORMAT_1=,,,TIME\n"
                       "[FIELD_1_MESSAGES]\n"
                       "ADDRESS_40011=(0)Off,(1)On,(2)Auto\n"
                       "ADDRESS_40012=(0)Off,(1)On,(2)Auto\n"
                       "[FIELD_2_COLUMNS]\n"
                       "COL_1_DESC=A\nCOL_1_WIDTH=500\nCOL_2_DESC=B\nCOL_2_WIDTH=600\n"
                       "[PORT_CONFIGURATION]\n"
                       "HOLDINGREGISTERS=40\n"
                       "HOLDINGREGISTERSBLOCK_1=40011-40032\nHOLDINGREQUESTBLOCK_1=ALWAYS\n";
// Block 1's defaults as the file holds them: row 1 names its list item and row 2 gives it by
// number, with a byte half of 12.5 and a bare time of 7, so the tests see how each text is shown
// and kept.
const char *Document = "[Field_1_Default]\n"
                       "ROW_1=Output 1,Auto,2,1:30\n"
                       "ROW_2=Output 2,1,12.5,7\n";

// Each test loads the same template and document into a fresh harness and builds one SettingsGrid
// over a plain FlexGrid, an offline link and empty fake registers.
class SettingsGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.Template(QLatin1String(Template)).Fits());
        ASSERT_TRUE(harness.Document(QLatin1String(Document)).Fits());
    }

    // Rows and columns are the model's: row 0 holds the column declarations and columns count from
    // 1, so Cell(1, 0, 2) is the grid's column 1, Mode, of width 800.
    CellRec Cell(int block, int row, int col) { return harness.Cell(block, row, col); }
    QStringList RowTexts(int row) const
    {
        QStringList texts;
        for (int c = 0; c < FLX_Settings.Cols(); ++c)
            texts << FLX_Settings.TextMatrix(row, c);
        return texts;
    }
    // Background and text colour of a data cell.
    std::pair<quint32, quint32> Colours(int row, int col)
    {
        // CellBackColor and CellForeColor read the current cell, so the cursor is moved there
        // first; this leaves Row and Col changed for the caller.
        FLX_Settings.setRow(row);
        FLX_Settings.setCol(col);
        return {FLX_Settings.CellBackColor(), FLX_Settings.CellForeColor()};
    }
    // Everything the builder sets, cell by cell.
    QStringList Built()
    {
        // One string per fact, so two builds compare in one EXPECT_EQ and a difference shows its
        // line; block 1 starts with "3 x 4, fixed 1".
        QStringList built{QStringLiteral("%1 x %2, fixed %3")
                              .arg(FLX_Settings.Rows())
                              .arg(FLX_Settings.Cols())
                              .arg(FLX_Settings.FixedRows())};
        for (int c = 0; c < FLX_Settings.Cols(); ++c)
            built << QStringLiteral("col %1: %2 twips, align %3, %4")
                         .arg(c)
                         .arg(FLX_Settings.ColWidth(c))
                         .arg(FLX_Settings.ColAlignment(c))
                         .arg(FLX_Settings.FixedAlignment(c));
        for (int r = 0; r < FLX_Settings.Rows(); ++r) {
            built << QStringLiteral("row %1: %2 twips, %3")
                         .arg(r)
                         .arg(FLX_Settings.RowHeight(r))
                         .arg(RowTexts(r).join('|'));
            for (int c = 0; r > 0 && c < FLX_Settings.Cols(); ++c) {
                const auto [back, fore] = Colours(r, c);
                built << QStringLiteral("(%1, %2) %3 on %4").arg(r).arg(c).arg(fore).arg(back);
            }
        }
        return built;
    }

    ModelHarness harness;
    FlexGrid FLX_Settings;
    ConnectionState link;
    FakeRegisters registers;
    bool lost = false;
    int marks = 0; // the document marked modified
    // Declared last, since members are built in declaration order and the grid is constructed from
    // the members above it.
    SettingsGrid grid{FLX_Settings, harness.quorvex,         link,
                      registers,    [this] { return lost; }, [this] { ++marks; }};
};

const quint32 Yellow = FUN_Color_From_Name(QStringLiteral("YELLOW"));
const quint32 White = FUN_Color_From_Name(QStringLiteral("WHITE"));
const quint32 Black = FUN_Color_From_Name(QStringLiteral("BLACK"));

} // namespace

TEST_F(SettingsGridTest, OfflineBlockFromTheModel)
{
    // true is the build made after a document is opened; block 1's two data rows plus its header
    // give 3 rows of 4 columns.
    grid.PRO_Fill_Settings_Grid(1, true);
    EXPECT_FALSE(FLX_Settings.isHidden());
    EXPECT_EQ(FLX_Settings.Rows(), 3);
    EXPECT_EQ(FLX_Settings.Cols(), 4);
    EXPECT_EQ(FLX_Settings.FixedRows(), 1);
    EXPECT_EQ(FLX_Settings.Row(), 1) << "back on the first cell, so the block shows from it";
    EXPECT_EQ(FLX_Settings.Col(), 0);
    EXPECT_EQ(RowTexts(0), (QStringList{"Output", "Mode", "Input", "Delay"}));
    EXPECT_EQ(RowTexts(1), (QStringList{"Output 1", "Auto", "2", "1:30"}));
    // Row 2's list number 1 shows as its item On, and its 12.5 as 12.
    EXPECT_EQ(RowTexts(2), (QStringList{"Output 2", "On", "12", "7"}));
    EXPECT_EQ(Cell(1, 2, 3).Text, "12") << "a byte half keeps its whole number";
    EXPECT_EQ(Cell(1, 1, 2).Text, "2") << "a list keeps its item number";
    const int widths[] = {1100, 800, 555, 700};
    // The alignment words map as LEFT 0, Right and rigth 6, CENTER 3; the header cells are 4
    // whatever the word.
    const int alignments[] = {0, 6, 6, 3};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(FLX_Settings.ColWidth(c), widths[c]) << c;
        EXPECT_EQ(FLX_Settings.ColAlignment(c), alignments[c]) << c;
        EXPECT_EQ(FLX_Settings.FixedAlignment(c), 4) << c;
    }
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(FLX_Settings.RowHeight(r), SettingsGrid::RowHeightTwips) << r;
}

TEST_F(SettingsGridTest, AfterOpenBuildsTheSameGridAndNothingOfAnotherBlockStays)
{
    grid.PRO_Fill_Settings_Grid(1, true);
    const QStringList afterOpen = Built();
    // Block 2, with two columns and no data rows, is built in between; block 1 built again must
    // match it fact by fact.
    grid.PRO_Fill_Settings_Grid(2, false);
    grid.PRO_Fill_Settings_Grid(1, false);
    EXPECT_EQ(Built(), afterOpen);
}

TEST_F(SettingsGridTest, ColoursByTheColumnsModifiableFlag)
{
    // The modifiable Mode and Input columns get the yellow background and the others white; the
    // text is black in all.
    grid.PRO_Fill_Settings_Grid(1, false);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(Colours(r, 0), std::make_pair(White, Black)) << r;
        EXPECT_EQ(Colours(r, 1), std::make_pair(Yellow, Black)) << r;
        EXPECT_EQ(Colours(r, 2), std::make_pair(Yellow, Black)) << r;
        EXPECT_EQ(Colours(r, 3), std::make_pair(White, Black)) << r;
    }
    Declara_Quorvex &names = harness.quorvex;
    // Names are matched loosely: lower-case green and padded " red " are found, while an unknown
    // or empty name gives 0, as row 2 shows below.
    names.BCKGRND_MODIFIABLEVALUES = QStringLiteral("green");
    names.TXT_MODIFIABLEVALUES = QStringLiteral("NO SUCH COLOUR");
    names.BCKGRND_NORMAL = QString();
    names.TXT_NORMAL = QStringLiteral(" red ");
    grid.PRO_Fill_Settings_Grid(1, false);
    const quint32 green = FUN_Color_From_Name(QStringLiteral("GREEN"));
    const quint32 red = FUN_Color_From_Name(QStringLiteral("RED"));
    EXPECT_EQ(Colours(2, 1), std::make_pair(green, 0u));
    EXPECT_EQ(Colours(2, 3), std::make_pair(0u, red));
}

TEST_F(SettingsGridTest, AlignmentWordsTrimmedAndUpperCased)
{
    // The misspelt rigth counts as right; unknown words and the empty word fall back to 0.
    const struct {
        const char *word;
        int code;
    } cases[] = {{"rigth", 6}, {" Right ", 6}, {"RIGHT", 6}, {" center", 3},
                 {"left", 0},  {"Middle", 0},  {"", 0}};
    for (const auto &c : cases) {
        // Model column 1 is the grid's column 0; each pass rebuilds the grid so the new word is
        // read.
        Cell(1, 0, 1).Alignment = QLatin1String(c.word);
        grid.PRO_Fill_Settings_Grid(1, false);
        EXPECT_EQ(FLX_Settings.ColAlignment(0), c.code) << c.word;
    }
}

TEST_F(SettingsGridTest, BlockWithoutDataRowsHasItsHeaderRowAlone)
{
    // Block 1 comes first, so that rows, columns and texts left over from the larger block would
    // show.
    grid.PRO_Fill_Settings_Grid(1, false);
    grid.PRO_Fill_Settings_Grid(2, false);
    EXPECT_EQ(Built(), (QStringList{"1 x 2, fixed 1", "col 0: 500 twips, align 0, 4",
                                    "col 1: 600 twips, align 0, 4", "row 0: 285 twips, A|B"}));
    // With no data row the cursor stays on the header's first cell, where block 1 puts it on row
    // 1.
    EXPECT_EQ(FLX_Settings.Row(), 0);
    EXPECT_EQ(FLX_Settings.Col(), 0) << "back on the first header cell";
}

TEST_F(SettingsGridTest, OnlineTextsFromTheRegisters)
{
    // With ALWAYS active, 0x0203 at 40021 splits into high 2 for row 1 and low 3 for row 2, 125
    // under TIME shows 2:05, and 5 is no item of the list, so it shows as the number.
    link.Online = true;
    link.ActiveModbusGroup = QStringLiteral("ALWAYS");
    registers.values = {{40011, 1}, {40012, 5}, {40021, 0x0203}, {40031, 125}, {40032, 65535}};
    grid.PRO_Fill_Settings_Grid(1, false);
    EXPECT_EQ(grid.RefreshGroup(), "ALWAYS");
    EXPECT_EQ(RowTexts(1), (QStringList{"Output 1", "On", "2", "2:05"}));
    EXPECT_EQ(RowTexts(2), (QStringList{"Output 2", "5", "3", "65535"}));
    EXPECT_EQ(Cell(1, 1, 2).Text, "1");
    EXPECT_EQ(Cell(1, 2, 2).Text, "5");
    EXPECT_EQ(Cell(1, 1, 3).Text, "2");
    EXPECT_EQ(Cell(1, 2, 3).Text, "3");
    EXPECT_EQ(Cell(1, 1, 4).Text, "2:05") << "a format word goes into the model";
    EXPECT_EQ(Cell(1, 2, 4).Text, "65535") << "the document takes what the grid shows";
    // One fill that changed the model marks the document once.
    EXPECT_EQ(marks, 1);

    lost = true;
    registers.values = {{40021, 0x0405}};
    grid.PRO_Fill_Settings_Grid(1, false);
    EXPECT_EQ(RowTexts(1), (QStringList{"Output 1", "???", "4", "???"}));
    EXPECT_EQ(RowTexts(2), (QStringList{"Output 2", "???", "5", "???"}));
    EXPECT_EQ(Cell(1, 1, 4).Text, "2:05");

    // With a group other than the columns' own, Mode and Delay show the model's texts again.
    link.ActiveModbusGroup = QStringLiteral("FAST");
    grid.PRO_Fill_Settings_Grid(1, false);
    EXPECT_EQ(grid.RefreshGroup(), "FAST");
    EXPECT_EQ(RowTexts(1), (QStringList{"Output 1", "1", "4", "2:05"}))
        << "outside the group, and registers the group does not poll: the model's texts";

    // A register the control does not poll holds in its store nothing the controller said.
    harness.quorvex.HoldingBlocks(1).EndReg = 40031;
    link.ActiveModbusGroup = QStringLiteral("ALWAYS");
    lost = false;
    registers.values = {{40011, 1}, {40012, 5}, {40021, 0x0203}, {40031, 125}, {40032, 0}};
    grid.PRO_Fill_Settings_Grid(1, false);
    EXPECT_EQ(RowTexts(2), (QStringList{"Output 2", "5", "3", "65535"}));
    EXPECT_EQ(Cell(1, 2, 4).Text, "65535");
}

TEST_F(SettingsGridTest, ByteHalfWithoutANumberKeepsTheCellsText)
{
    // After the model's Input texts are emptied or made non-numeric, the next fill leaves the
    // grid's 2 and 12 and the model's texts as they were.
    grid.PRO_Fill_Settings_Grid(1, false);
    Cell(1, 1, 3).Text = QString();
    Cell(1, 2, 3).Text = QStringLiteral("abc");
    grid.PRO_Fill_Settings_Grid(1, false);
    EXPECT_FALSE(FLX_Settings.isHidden());
    EXPECT_EQ(FLX_Settings.TextMatrix(1, 2), "2");
    EXPECT_EQ(FLX_Settings.TextMatrix(2, 2), "12");
    EXPECT_EQ(Cell(1, 1, 3).Text, "");
    EXPECT_EQ(Cell(1, 2, 3).Text, "abc");
    EXPECT_EQ(FLX_Settings.TextMatrix(2, 3), "7") << "the cells after it are built";
}

TEST_F(SettingsGridTest, BlockOutsideTheModelLeavesTheGridBuiltAndShown)
{
    grid.PRO_Fill_Settings_Grid(1, false);
    const QStringList built = Built();
    // The model has 2 blocks, so -1, 101 and 32767 are all outside it; hiding first lets each call
    // show it was shown again with nothing rebuilt.
    for (const std::int16_t field : {-1, 101, 32767}) {
        FLX_Settings.hide();
        EXPECT_NO_THROW(grid.PRO_Fill_Settings_Grid(field, false)) << field;
        EXPECT_FALSE(FLX_Settings.isHidden()) << field;
        EXPECT_EQ(Built(), built) << field;
    }
}

TEST_F(SettingsGridTest, DraggedWidthGoesToTheBlockShown)
{
    // Four columns but no block filled yet, so a drag reaches no model width.
    FLX_Settings.setCols(4);
    FLX_Settings.setColWidth(1, 1234);
    emit FLX_Settings.AfterUserResize(0, 1);
    EXPECT_EQ(Cell(1, 0, 2).Width, 800) << "no block shown yet";

    grid.PRO_Fill_Settings_Grid(1, false);
    FLX_Settings.setColWidth(1, 1234);
    emit FLX_Settings.AfterUserResize(0, 1);
    EXPECT_EQ(Cell(1, 0, 2).Width, 1234);

    // Block 200 is not in the model, so block 1 stays the block shown and column 3's drag lands in
    // its Delay width.
    grid.PRO_Fill_Settings_Grid(200, false);
    FLX_Settings.setColWidth(3, 999);
    emit FLX_Settings.AfterUserResize(0, 3);
    EXPECT_EQ(Cell(1, 0, 4).Width, 999) << "a block the model lacks did not replace the one shown";

    // Once block 2 is shown, its widths change and block 1's 1234 stays.
    grid.PRO_Fill_Settings_Grid(2, false);
    FLX_Settings.setColWidth(1, 777);
    emit FLX_Settings.AfterUserResize(0, 1);
    EXPECT_EQ(Cell(2, 0, 2).Width, 777);
    EXPECT_EQ(Cell(1, 0, 2).Width, 1234);

    // 40000 is beyond an int16's 32767, so the drag is dropped and 500 stays.
    FLX_Settings.setColWidth(0, 40000);
    emit FLX_Settings.AfterUserResize(0, 0);
    EXPECT_EQ(Cell(2, 0, 1).Width, 500) << "a width beyond 16 bits";
    const std::int16_t unused = Cell(2, 0, 0).Width;
    // Columns -1, 2 and 3 are outside block 2's two grid columns; none throws and no width
    // changes, model column 0 included.
    for (const int col : {-1, 2, 3})
        EXPECT_NO_THROW(emit FLX_Settings.AfterUserResize(0, col)) << col;
    EXPECT_EQ(Cell(2, 0, 0).Width, unused) << "column 0 is never shown";
    EXPECT_EQ(Cell(2, 0, 1).Width, 500);
    EXPECT_EQ(Cell(2, 0, 2).Width, 777);
}
