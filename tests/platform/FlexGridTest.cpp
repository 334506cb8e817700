// The grid layer: rows and columns counted with the fixed ones, the fixed row and column shown as
// headers that keep their texts when they change, the current cell and the keys.
#include "platform/FlexGrid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

QString Name(int row, int col)
{
    return QStringLiteral("%1,%2").arg(row).arg(col);
}

void Fill(FlexGrid &grid)
{
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, Name(row, col));
}

void ExpectTexts(const FlexGrid &grid)
{
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            EXPECT_EQ(grid.TextMatrix(row, col).toStdString(), Name(row, col).toStdString());
}

TEST(FlexGrid, CountsIncludeTheFixedRowAndColumnWhichAreTheHeaders)
{
    FlexGrid grid;
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.Cols(), 0);
    grid.setRows(4);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_FALSE(grid.horizontalHeader()->isHidden());
    EXPECT_FALSE(grid.verticalHeader()->isHidden());

    Fill(grid);
    ExpectTexts(grid);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "0,1");
    EXPECT_EQ(grid.verticalHeaderItem(0)->text(), "1,0");
    EXPECT_EQ(grid.item(0, 0)->text(), "1,1");
}

TEST(FlexGrid, ARowOrColumnKeepsItsTextsWhenItBecomesFixedOrNoLonger)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    Fill(grid);
    for (const auto &[fixedRows, fixedCols] : {std::pair{1, 0}, {1, 1}, {0, 1}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << fixedRows << " fixed rows, " << fixedCols << " fixed columns");
        grid.setFixedRows(fixedRows);
        grid.setFixedCols(fixedCols);
        EXPECT_EQ(grid.horizontalHeader()->isHidden(), fixedRows == 0);
        EXPECT_EQ(grid.verticalHeader()->isHidden(), fixedCols == 0);
        ExpectTexts(grid);
    }
}

TEST(FlexGrid, HeadersWithoutATextShowNothingNotTheirNumbers)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRows(5);
    grid.setCols(4);
    for (int col = 0; col < grid.columnCount(); ++col)
        EXPECT_EQ(grid.horizontalHeaderItem(col)->text(), "");
    for (int row = 0; row < grid.rowCount(); ++row)
        EXPECT_EQ(grid.verticalHeaderItem(row)->text(), "");
}

TEST(FlexGrid, FewerRowsThanFixedTakeTheFixedRowDown)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setRow(2);
    grid.setRows(0);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
}

TEST(FlexGrid, CellsAndCountsOutsideTheGridAreErrors)
{
    FlexGrid grid;
    grid.setRows(2);
    grid.setCols(2);
    EXPECT_THROW(grid.TextMatrix(2, 0), std::out_of_range);
    EXPECT_THROW(grid.setTextMatrix(0, -1, "x"), std::out_of_range);
    EXPECT_THROW(grid.setRow(2), std::out_of_range);
    EXPECT_THROW(grid.setCol(-1), std::out_of_range);
    EXPECT_THROW(grid.setFixedRows(2), std::out_of_range);
    EXPECT_THROW(grid.setRows(-1), std::out_of_range);
    FlexGrid empty;
    EXPECT_THROW(empty.setFixedCols(1), std::out_of_range);
}

TEST(FlexGrid, TheCurrentCellMayBeInTheHeaderAndFollowsTheUser)
{
    FlexGrid grid;
    grid.setRows(4);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setRow(0);
    grid.setCol(2);
    grid.setTextMatrix(grid.Row(), grid.Col(), "title");
    EXPECT_EQ(grid.TextMatrix(0, 2), "title");

    grid.setRow(2);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 2);

    grid.setTextMatrix(3, 0, "clicked");
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(2, 0)).center());
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 0);
}

TEST(FlexGrid, TellsEveryKeyWithItsModifiers)
{
    FlexGrid grid;
    grid.setRows(2);
    grid.setCols(2);
    QSignalSpy keys(&grid, &FlexGrid::KeyDown);
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(&grid, Qt::Key_Home, chord);
    QTest::keyClick(&grid, Qt::Key_A);
    // The modifier keys are keys too: Shift, Ctrl and Alt come first.
    ASSERT_EQ(keys.size(), 5);
    EXPECT_EQ(keys[3][0].toInt(), Qt::Key_Home);
    EXPECT_EQ(keys[3][1].value<Qt::KeyboardModifiers>(), chord);
    EXPECT_EQ(keys[4][0].toInt(), Qt::Key_A);
    EXPECT_EQ(keys[4][1].value<Qt::KeyboardModifiers>(), Qt::NoModifier);
}

} // namespace
