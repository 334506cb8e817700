// The configuration grid: the blocks of the model with their numbers, titles and configuration
// values, the columns' alignment words, the first block selected after Open, and the block that a
// row event or a button release picks.
#include "tests/support/Printers.h"

#include "mainwindow/grids/ConfigurationGrid.h"
#include "mainwindow/grids/ConfigurationRowPick.h"
#include "mainwindow/grids/GridAlignment.h"
#include "platform/FlexGrid.h"
#include "tests/support/ModelHarness.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Words are compared after upper-casing, with no trimming. "left" and "center" match like their
// capitals, and "rigth" counts as RIGHT. A word with a space, an unknown word or an empty one
// gives 0, the left code.
TEST(GridAlignmentCode, WordsUpperCasedAsTheyStand)
{
    for (const auto &[word, code] : {std::pair{"LEFT", 0},
                                     {"left", 0},
                                     {"Right", 6},
                                     {"RIGHT", 6},
                                     {"rigth", 6},
                                     {"Center", 3},
                                     {"Middle", 0},
                                     {"", 0},
                                     {" RIGHT", 0},
                                     {"CENTER ", 0}}) {
        EXPECT_EQ(GridAlignmentCode(QLatin1String(word)), code) << '"' << word << '"';
    }
}

// With no row under the pointer (-1), the last row is picked: Rows - 1, so 12 of 13. The header
// row 0 gives nothing, and so does -1 on a grid whose only row is the header.
TEST(PickedConfigurationRow, TheRowUnderTheReleasePoint)
{
    struct Case {
        const char *what;
        int rowUnderPointer;
        int Rows;
        // The picked row, or none when the release picks no block.
        std::optional<int> row;
    };
    for (const Case &c : {
             Case{"the header row", 0, 13, std::nullopt},
             Case{"the first block", 1, 13, 1},
             Case{"a block of a scrolled grid", 7, 13, 7},
             Case{"the last block", 12, 13, 12},
             Case{"below the last row", -1, 13, 12},
             Case{"below the header of a grid without blocks", -1, 1, std::nullopt},
         }) {
        EXPECT_EQ(PickedConfigurationRow(c.rowUnderPointer, c.Rows), c.row) << c.what;
    }
}

// 8 configuration columns with the alignment words given and 12 blocks; the configuration values
// of the blocks from block 1 on, one line each (a block without a line has none).
QString TemplateOf(const QStringList &alignments, const QStringList &blockValues, bool numericRows = true)
{
    // The template is written section by section. Column c gets a width of 1000 + 100c twips, so
    // 1100 to 1800. An alignment list shorter than 8 leaves the later words empty, since value()
    // gives an empty string past the end.
    QString text = QStringLiteral("[CONFIGURATION_COLUMNS]\nNUMERIC_ROWS=%1\nCONFIGURATION_NC=8\n")
                       .arg(numericRows ? QLatin1String("YES") : QLatin1String("NO"));
    for (int c = 1; c <= 8; ++c)
        text += QStringLiteral("COL_%1_DESC=Column %1\nCOL_%1_WIDTH=%2\nCOL_%1_ALIGNMENT=%3\n")
                    .arg(c)
                    .arg(1000 + 100 * c)
                    .arg(alignments.value(c - 1));
    text += QLatin1String("[CONFIGURATION_FIELDS]\n");
    // Every block gets the title "Block b", whether or not it has values.
    for (int b = 1; b <= 12; ++b)
        text += QStringLiteral("FIELD_%1_DESC=Block %1\n").arg(b);
    text += QLatin1String("[CONFIGURATION_DEFAULT]\n");
    // Values are written only for the first blockValues.size() blocks. An empty list leaves the
    // [CONFIGURATION_DEFAULT] section with no lines.
    for (int b = 1; b <= blockValues.size(); ++b)
        text += QStringLiteral("FIELD_%1=%2\n").arg(b).arg(blockValues[b - 1]);
    return text;
}

// Read case-blind and untrimmed, these words give the codes 0, 6, 6, 0, 3, 0, 3, 6 that the tests
// expect column by column.
const QStringList AlignmentWords{"LEFT", "Right", "rigth", "Middle", "center", "", "CENTER", "RIGHT"};

// Every block's full line of values: number and title left empty, the rest named by block and column.
QStringList FullValues()
{
    QStringList lines;
    // The two empty leading fields leave number and title as the fill writes them. The rest read
    // v<block>.<column>, for columns 3 to 8.
    for (int b = 1; b <= 12; ++b)
        lines << QStringLiteral(",,v%1.3,v%1.4,v%1.5,v%1.6,v%1.7,v%1.8").arg(b);
    return lines;
}

class ConfigurationGridTest : public ::testing::Test
{
protected:
    // Each test's template goes into the harness's model, which must fit before any grid work.
    void Read(const QString &templateText) { ASSERT_TRUE(harness.Template(templateText).Fits()); }
    QStringList Column(int c) const
    {
        QStringList texts;
        // Row 0 is the header, so a column's first text is its description.
        for (int r = 0; r < FLX_Configuration.Rows(); ++r)
            texts << FLX_Configuration.TextMatrix(r, c);
        return texts;
    }
    QStringList Row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < FLX_Configuration.Cols(); ++c)
            texts << FLX_Configuration.TextMatrix(r, c);
        return texts;
    }
    QList<int> Alignments() const
    {
        QList<int> codes;
        for (int c = 0; c < FLX_Configuration.Cols(); ++c)
            codes << FLX_Configuration.ColAlignment(c);
        return codes;
    }
    // The fill and then the alignment step, the pair the tests treat as an Open. The blocks'
    // values reach the grid only through the second call.
    void Open()
    {
        configuration.PRO_Fill_Configuration_Grid();
        configuration.PRO_Apply_Column_Alignment();
    }

    ModelHarness harness;
    FlexGrid FLX_Configuration;
    FlexGrid FLX_Settings;
    GridPointer pointer;
    // The callback reads this at each call, so a test can switch the layout run on and off between
    // calls.
    bool resizing = false;
    QLabel panelCommunication;
    // The settings grid's builds: block and AfterOpen.
    QList<std::pair<int, bool>> fills;
    // Built last, after every member it is given.
    ConfigurationGrid configuration{FLX_Configuration,
                                    FLX_Settings,
                                    harness.quorvex,
                                    pointer,
                                    [this] { return resizing; },
                                    panelCommunication,
                                    [this](std::int16_t Field, bool AfterOpen) {
                                        // Each build of the settings grid is recorded as (block,
                                        // AfterOpen).
                                        fills.append({Field, AfterOpen});
                                    }};
};

TEST_F(ConfigurationGridTest, ListsTheBlocksUnderTheColumnsWithNumbersTitlesWidthsAndRowHeights)
{
    Read(TemplateOf(AlignmentWords, {}));
    // The settings grid gets 3 rows, so the fill's row height of 285 twips can be checked on it
    // too.
    FLX_Settings.setRows(3);
    FLX_Settings.setCols(1);
    // The panel is disabled first, so the fill is seen to enable it and set it to "Offline".
    panelCommunication.setEnabled(false);
    configuration.PRO_Fill_Configuration_Grid();

    EXPECT_EQ(FLX_Configuration.Cols(), 8);
    // One header row and the 12 blocks.
    EXPECT_EQ(FLX_Configuration.Rows(), 13);
    EXPECT_EQ(FLX_Configuration.FixedRows(), 1);
    EXPECT_EQ(FLX_Configuration.Row(), 0);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(FLX_Configuration.TextMatrix(0, c), QStringLiteral("Column %1").arg(c + 1));
        EXPECT_EQ(FLX_Configuration.ColWidth(c), 1100 + 100 * c);
    }
    // 1100 twips at 15 a pixel is 73.3 px, shown as 73. ColWidth still gives back the template's
    // 1100, not 73 * 15 = 1095.
    EXPECT_EQ(FLX_Configuration.columnWidth(0), 73) << "1100 twips shown as 73 px, read back as 1100";
    const QStringList numbers = Column(0);
    EXPECT_EQ(numbers.first(), "Column 1");
    // Block numbers carry a leading space: " 1" to " 12".
    EXPECT_EQ(numbers[1], " 1");
    EXPECT_EQ(numbers[12], " 12");
    EXPECT_EQ(Column(1)[12], "Block 12");
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(FLX_Configuration.RowHeight(r), 285);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(FLX_Settings.RowHeight(r), 285);
    EXPECT_EQ(panelCommunication.text(), "Offline");
    EXPECT_TRUE(panelCommunication.isEnabled());
    // Only the fill has run, so a block row's value columns are empty.
    EXPECT_EQ(Row(5).mid(2), QStringList(6, QString())) << "values come with the alignments";
}

TEST_F(ConfigurationGridTest, WithoutRowNumbersTheFirstColumnIsEmpty)
{
    Read(TemplateOf(AlignmentWords, {}, false));
    configuration.PRO_Fill_Configuration_Grid();
    // With NUMERIC_ROWS=NO, none of the 12 block rows has a number in column 0.
    EXPECT_EQ(Column(0).mid(1), QStringList(12, QString()));
}

TEST_F(ConfigurationGridTest, ValuesTakeTheirCellsButEmptyOnesKeepNumberAndTitle)
{
    QStringList values = FullValues();
    // Block 1 gives its own title and leaves its number empty. Block 2 gives its own number and
    // leaves its title empty. An empty field keeps what the fill wrote.
    values[0] = QStringLiteral(",CHANNEL SETUP,a,b,c,d,e,f");
    values[1] = QStringLiteral("No. 2,,a,b,c,d,e,f");
    Read(TemplateOf(AlignmentWords, values));
    Open();
    EXPECT_EQ(Row(1), (QStringList{" 1", "CHANNEL SETUP", "a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(Row(2).mid(0, 2), (QStringList{"No. 2", "Block 2"}));
    EXPECT_EQ(Row(12),
              (QStringList{" 12", "Block 12", "v12.3", "v12.4", "v12.5", "v12.6", "v12.7", "v12.8"}));
    // Column by column: LEFT 0, Right 6, rigth 6, Middle 0, center 3, empty 0, CENTER 3, RIGHT 6.
    EXPECT_EQ(Alignments(), (QList<int>{0, 6, 6, 0, 3, 0, 3, 6}));
    // The header row is centred whatever the columns' words are.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(FLX_Configuration.FixedAlignment(c), 4) << "the header row is centred";
}

TEST_F(ConfigurationGridTest, ABlockWithFewerValuesThanColumnsEndsTheFillingWithoutTheAlignments)
{
    // Block 2's line ",,x3,," has five fields for eight columns; the empty line has none.
    for (const auto &[what, line] : {std::pair{"three values", ",,x3,,"}, {"no values at all", ""}}) {
        SCOPED_TRACE(what);
        FLX_Configuration.setRows(0); // as the reset before an Open leaves it
        // Each case gets a fresh model, which is copied over harness.quorvex, the model the grid
        // was built with.
        ModelHarness model;
        QStringList values = FullValues();
        values[1] = QLatin1String(line);
        // With the empty line, only block 1's line is written, so block 2 has no FIELD_2 line at
        // all. With the short line, all 12 blocks have lines.
        ASSERT_TRUE(model.Template(TemplateOf(AlignmentWords, values.mid(0, line[0] ? 12 : 1))).Fits());
        harness.quorvex = model.quorvex;
        Open();
        // Block 1, before the short one, still gets all of its values.
        EXPECT_EQ(Row(1)[7], "v1.8");
        EXPECT_EQ(Row(2).mid(0, 3), (QStringList{" 2", "Block 2", line[0] ? "x3" : ""}));
        EXPECT_EQ(Row(3)[2], "") << "later blocks get no values";
        // The alignment step never ran, so every column's code and the header's alignment stay 0.
        EXPECT_EQ(Alignments(), QList<int>(8, 0));
        EXPECT_EQ(FLX_Configuration.FixedAlignment(0), 0);
    }
}

TEST_F(ConfigurationGridTest, TheFirstRowIsSelectedFromItsTitleOnAndShownAfterOpen)
{
    Read(TemplateOf(AlignmentWords, FullValues()));
    Open();
    // The Open's own builds are dropped, so only the selection's build is examined.
    fills.clear();
    configuration.PRO_Select_First_Configuration_Row();
    EXPECT_EQ(FLX_Configuration.Row(), 1);
    EXPECT_EQ(FLX_Configuration.RowSel(), 1);
    EXPECT_EQ(FLX_Configuration.Col(), 1);
    // The selection spans row 1 from the title column 1 to the last column 7, which is seven
    // cells. The number column 0 stays outside it.
    EXPECT_EQ(FLX_Configuration.ColSel(), 7);
    EXPECT_EQ(FLX_Configuration.selectedItems().size(), 7);
    ASSERT_FALSE(fills.isEmpty());
    // The selection ends by building block 1 with AfterOpen true.
    EXPECT_EQ(fills.last(), std::pair(1, true));
}

TEST_F(ConfigurationGridTest, RowEventsShowTheRowsBlockUnlessTheLayoutRuns)
{
    Read(TemplateOf(AlignmentWords, FullValues()));
    Open();
    // Making row 4 current sets the model's CurrentField and builds block 4 without AfterOpen.
    FLX_Configuration.setRow(4);
    EXPECT_EQ(harness.quorvex.CurrentField, 4);
    EXPECT_TRUE(fills.contains(std::pair(4, false)));

    fills.clear();
    FLX_Configuration.setColSel(5);
    EXPECT_EQ(fills, (QList<std::pair<int, bool>>{{4, false}})) << "a selection change shows the row again";

    fills.clear();
    // While resizing is true, a row change and a selection change neither build nor move
    // CurrentField, which stays 4.
    resizing = true;
    FLX_Configuration.setRow(6);
    FLX_Configuration.setColSel(3);
    EXPECT_TRUE(fills.isEmpty());
    EXPECT_EQ(harness.quorvex.CurrentField, 4);
    resizing = false;

    // A held row click takes the current row, 6, set during the resize, and marks the click held
    // until its release.
    emit FLX_Configuration.HoldRowClick();
    EXPECT_EQ(harness.quorvex.CurrentField, 6);
    EXPECT_TRUE(pointer.RowClickHeld);
    emit FLX_Configuration.ReleaseRowClick();
    EXPECT_FALSE(pointer.RowClickHeld);
}

TEST_F(ConfigurationGridTest, MovesRecordThePointerUnlessTrackingIsOff)
{
    Read(TemplateOf(AlignmentWords, {}));
    // With tracking off, a move records nothing, and LastMouseX keeps its 0.
    pointer.MouseTrackOff = true;
    emit FLX_Configuration.MouseMove(0, 0, 150, 300);
    EXPECT_EQ(pointer.LastMouseX, 0);
    pointer.MouseTrackOff = false;
    for (const auto &[X, Y, x, y] :
         {std::tuple{2.5, 3.5, 2, 4}, {-1.5, 300, -2, 300}, {40000, -40000, 32767, -32768}}) {
        emit FLX_Configuration.MouseMove(0, 0, X, Y);
        EXPECT_EQ(pointer.LastMouseX, x);
        EXPECT_EQ(pointer.LastMouseY, y);
    }
}

TEST_F(ConfigurationGridTest, ALeftReleasePicksTheBlockUnderItsOwnPointNotARecordedOne)
{
    Read(TemplateOf(AlignmentWords, FullValues()));
    Open();
    // Room for five rows of 19 px, the 285 twips of a row at 15 twips a pixel, plus 2 px.
    FLX_Configuration.resize(400, 2 + 19 * 5);
    FLX_Configuration.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FLX_Configuration));

    struct Case {
        const char *what;
        int Button;
        bool RowClickHeld;
        double Y;
        bool handled; // the release was taken: pointer tracking goes on
        int row;      // the row selected after, 0 for no change
    };
    for (const Case &c : {
             // Y counts from the grid's top: 3 * 285 + 140 falls in the fourth 285-twip band. The
             // header fills the first band and rows 5, 6 and 7 follow from TopRow, so the pick is
             // row 7. A Y of 30000 lies below every row and picks block 12. A Y of 100 is on the
             // header: the release is taken but no row is picked.
             Case{"third visible block row", 1, false, 3 * 285 + 140, true, 7},
             Case{"right button", 2, false, 3 * 285 + 140, false, 0},
             Case{"a click held", 1, true, 3 * 285 + 140, false, 0},
             Case{"below the last row", 1, false, 30000, true, 12},
             Case{"header of the scrolled grid", 1, false, 100, true, 0},
         }) {
        SCOPED_TRACE(c.what);
        FLX_Configuration.setRow(2);
        FLX_Configuration.scrollToItem(FLX_Configuration.item(4, 0), QAbstractItemView::PositionAtTop);
        ASSERT_EQ(FLX_Configuration.TopRow(), 5);
        fills.clear();
        pointer.RowClickHeld = c.RowClickHeld;
        pointer.MouseTrackOff = true;
        // A pick made from this recorded position would land on another row, so a match shows the
        // release's own Y is used.
        pointer.LastMouseY = 285 + 10; // recorded over another row
        configuration.FLX_Configuration_MouseUp(c.Button, 0, 0, c.Y);
        // A taken release turns tracking back on; a refused one leaves it off.
        EXPECT_EQ(pointer.MouseTrackOff, !c.handled);
        if (c.row == 0) {
            EXPECT_TRUE(fills.isEmpty());
            EXPECT_EQ(FLX_Configuration.Row(), 2);
            continue;
        }
        EXPECT_EQ(fills.first(), std::pair(c.row, false));
        EXPECT_EQ(FLX_Configuration.Row(), c.row);
        EXPECT_EQ(FLX_Configuration.RowSel(), c.row);
        EXPECT_EQ(FLX_Configuration.Col(), 1);
        EXPECT_EQ(FLX_Configuration.ColSel(), 7);
    }

    // Through the mouse: the release is told with its own point.
    FLX_Configuration.scrollToTop();
    // The recorded position is far below the click, so only the release's own point can give row
    // 3.
    pointer.LastMouseY = 9 * 285;
    pointer.MouseTrackOff = true;
    // item(2, 4) lies on grid row 3, as Row() then shows. The pick makes the title column current,
    // whatever column was clicked.
    QTest::mouseClick(FLX_Configuration.viewport(), Qt::LeftButton, {},
                      FLX_Configuration.visualItemRect(FLX_Configuration.item(2, 4)).center());
    EXPECT_EQ(FLX_Configuration.Row(), 3);
    EXPECT_EQ(FLX_Configuration.Col(), 1);
    EXPECT_EQ(fills.last(), std::pair(3, false));
    EXPECT_FALSE(pointer.MouseTrackOff);
}

// A click of another button on a block's row, press and release, leaves the block shown as it was.
TEST_F(ConfigurationGridTest, OnlyTheLeftButtonPicksABlock)
{
    Read(TemplateOf(AlignmentWords, FullValues()));
    Open();
    configuration.PRO_Select_First_Configuration_Row();
    FLX_Configuration.resize(400, 2 + 19 * 5);
    FLX_Configuration.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FLX_Configuration));
    const QPoint thirdBlock = FLX_Configuration.visualItemRect(FLX_Configuration.item(2, 1)).center();
    // Neither the press nor the release of these buttons builds a block or moves off row 1.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        fills.clear();
        QTest::mouseClick(FLX_Configuration.viewport(), button, {}, thirdBlock);
        EXPECT_TRUE(fills.isEmpty()) << button;
        EXPECT_EQ(FLX_Configuration.Row(), 1) << button;
    }
    QTest::mouseClick(FLX_Configuration.viewport(), Qt::LeftButton, {}, thirdBlock);
    EXPECT_EQ(FLX_Configuration.Row(), 3);
    ASSERT_FALSE(fills.isEmpty());
    EXPECT_EQ(fills.last(), std::pair(3, false));
}

} // namespace
