// The column-width tip: shown while a column border of the settings grid's header is dragged, with
// the width in inches, where the drag began; hidden otherwise. A press on the header moves the
// grid's current cell to row 1 of the column under the pointer.
#include "tests/support/Printers.h"

#include "mainwindow/grids/ColumnWidthTip.h"
#include "mainwindow/grids/WidthInchText.h"
#include "platform/FlexGrid.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

TEST(WidthInchText, InchesWithTwoDecimalsAndAPointInEveryLocale)
{
    // The default locale is kept so it can be put back at the end, and the German one set here
    // reaches no later test; a failed EXPECT in the loop still goes on to the restore.
    const QLocale before;
    // German writes a decimal comma, so the expected point shows the text does not follow the
    // default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto &[twips, text] : {std::pair{1440, "1.00 inch"},
                                      {0, "0.00 inch"},
                                      {1800, "1.25 inch"},
                                      {2159, "1.50 inch"},
                                      {14, "0.01 inch"},
                                      {-720, "-0.50 inch"}}) {
        EXPECT_EQ(WidthInchText(twips), QLatin1String(text)) << twips;
    }
    QLocale::setDefault(before);
}

// A window with the settings grid away from its top-left corner: 4 rows of which one fixed, three
// columns of 100 px.
class ColumnWidthTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(600, 300);
        // The grid sits at (30, 40) inside the window, so header, grid and window coordinates all
        // differ and a wrong mapping would show in the tip's position.
        grid.setGeometry(30, 40, 500, 200);
        grid.setRows(4);
        grid.setCols(3);
        grid.setFixedRows(1);
        // 1500 twips each are the 100 px of the class comment, at 15 twips a pixel.
        for (int c = 0; c < 3; ++c)
            grid.setColWidth(c, 1500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // A point on the header, dx pixels right of the right border of column col.
    QPoint HeaderPoint(int col, int dx) const
    {
        // The section's viewport position plus its size is the column's right border in
        // header-viewport pixels. A negative dx lands inside the column, and half the header's
        // height keeps the point on the header.
        return QPoint(header.sectionViewportPosition(col) + header.sectionSize(col) + dx,
                      header.height() / 2);
    }
    // The tip's position is compared in the window's coordinates, so header points are mapped
    // there first.
    QPoint InWindow(const QPoint &onHeader) const { return header.viewport()->mapTo(&window, onHeader); }

    QWidget window;
    FlexGrid grid{&window};
    QHeaderView &header = *grid.horizontalHeader();
    GridPointer pointer;
    // Declared after the grid, window and pointer it is built from, so that those members exist
    // when it is constructed.
    ColumnWidthTip tip{grid, window, pointer};
};

TEST_F(ColumnWidthTipTest, ADragNearAColumnBorderShowsTheWidthWhereItBeganUntilTheRelease)
{
    QWidget &onHeader = *header.viewport();
    // Two pixels inside column 1's right border: that border is at 200 px, so the press lies 98 px
    // into the column.
    const QPoint down = HeaderPoint(1, -2);
    QTest::mousePress(&onHeader, Qt::LeftButton, {}, down);
    // The press alone shows nothing, yet it makes row 1 of the pressed column current.
    EXPECT_FALSE(tip.picTip->isVisible());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);

    // The width runs from column 1's left edge to the pointer, at 15 twips a pixel: 98 + 30 = 128
    // px is 1920 twips, or 1.33 inch, and 98 - 60 = 38 px is 570 twips, 0.3958, shown as 0.40
    // inch.
    for (const auto &[dx, text] : {std::pair{30, "1.33 inch"}, {-60, "0.40 inch"}}) {
        SCOPED_TRACE(dx);
        QTest::mouseMove(&onHeader, down + QPoint(dx, 0));
        ASSERT_TRUE(tip.picTip->isVisible());
        EXPECT_EQ(tip.Label1->text(), "Width :");
        EXPECT_EQ(tip.lblTip->text(), QLatin1String(text)) << "from the column's left edge to the pointer";
        // The tip stays 20 px left of and 40 px above the press point, however far the pointer
        // moves.
        EXPECT_EQ(tip.picTip->pos(), InWindow(down) - QPoint(20, 40));
        EXPECT_GE(tip.picTip->width(), 111);
        EXPECT_GE(tip.picTip->height(), 19);
        for (const QLabel *label : {tip.Label1, tip.lblTip}) {
            EXPECT_TRUE(tip.picTip->contentsRect().contains(label->geometry()));
            EXPECT_GE(label->width(), label->sizeHint().width()) << "the text is whole";
        }
    }
    // The tip's background and its value's text take the palette's tooltip colours.
    const QPalette colours = tip.picTip->palette();
    EXPECT_EQ(colours.color(QPalette::Window), colours.color(QPalette::ToolTipBase));
    EXPECT_EQ(tip.lblTip->palette().color(QPalette::WindowText), colours.color(QPalette::ToolTipText));

    QTest::mouseRelease(&onHeader, Qt::LeftButton, {}, down + QPoint(-60, 0));
    EXPECT_FALSE(tip.picTip->isVisible());
    QTest::mouseMove(&onHeader, down);
    EXPECT_FALSE(tip.picTip->isVisible()) << "no drag after the release";
}

TEST_F(ColumnWidthTipTest, APressAwayFromABorderMovesTheCurrentCellAndShowsNoTip)
{
    // Row 3 is set first, so reading row 1 after each press proves the press moved it.
    grid.setRow(3);
    QWidget &onHeader = *header.viewport();
    // The middle of column 2 and a point 10 px into column 1 are both away from any border. Each
    // press takes the column under its own point.
    for (const QPoint &at : {HeaderPoint(2, -50), HeaderPoint(0, 10)}) {
        QTest::mousePress(&onHeader, Qt::LeftButton, {}, at);
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), grid.ColAt(grid.TwipsAt(onHeader, at).x()));
        QTest::mouseMove(&onHeader, at + QPoint(5, 0));
        EXPECT_FALSE(tip.picTip->isVisible());
        QTest::mouseRelease(&onHeader, Qt::LeftButton, {}, at + QPoint(5, 0));
    }
    // The last press was in column 1, so that column stays current.
    EXPECT_EQ(grid.Col(), 1);

    // A press on the cells near a border starts nothing either.
    QWidget &cells = *grid.viewport();
    // Two pixels inside column 1's right border again, but on the cells' viewport rather than the
    // header.
    const QPoint cell(grid.columnViewportPosition(1) + grid.columnWidth(1) - 2, 5);
    QTest::mousePress(&cells, Qt::LeftButton, {}, cell);
    QTest::mouseMove(&cells, cell + QPoint(20, 0));
    EXPECT_FALSE(tip.picTip->isVisible());
    QTest::mouseRelease(&cells, Qt::LeftButton, {}, cell + QPoint(20, 0));
}

TEST_F(ColumnWidthTipTest, MovesOverTheGridAreKeptAsTheLastPointerPosition)
{
    const QPoint at(33, 17);
    QTest::mouseMove(grid.viewport(), at);
    // A move over the cells is stored in twips, as TwipsAt converts the point, and shows no tip.
    const QPointF twips = grid.TwipsAt(*grid.viewport(), at);
    EXPECT_EQ(pointer.LastMouseX, twips.x());
    EXPECT_EQ(pointer.LastMouseY, twips.y());
    EXPECT_FALSE(tip.picTip->isVisible());
}

} // namespace
