// The grid layer: rows and columns counted with the fixed ones, the fixed row and column shown as
// headers that keep their texts when they change, the current cell and the keys; sizes in twips,
// alignment codes, colour words, the selection and the mouse in twips; cells edited in place.
#include "platform/FlexGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionHeader>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace
{

// Each cell's text is its own position, such as "2,1", so a text read from the wrong cell or
// shifted by a fixed row shows at once.
QString Name(int row, int col)
{
    return QStringLiteral("%1,%2").arg(row).arg(col);
}

void Fill(FlexGrid &grid)
{
    // Rows() and Cols() include the fixed ones, so this fills the header texts too.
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
    // The counts come first, since fixing a row or column the grid lacks throws.
    grid.setRows(4);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
    // The table underneath holds only the part that is not fixed: 4 - 1 = 3 rows and 3 - 1 = 2
    // columns.
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_FALSE(grid.horizontalHeader()->isHidden());
    EXPECT_FALSE(grid.verticalHeader()->isHidden());

    Fill(grid);
    ExpectTexts(grid);
    // Fixed-row cell (0,1) is horizontal header section 0, fixed-column cell (1,0) is vertical
    // header section 0, and data cell (1,1) is table item (0,0).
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
    // Steps through all four combinations and ends with none fixed; each time the texts move
    // between headers and items without loss.
    for (const auto &[fixedRows, fixedCols] : {std::pair{1, 0}, {1, 1}, {0, 1}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << fixedRows << " fixed rows, " << fixedCols << " fixed columns");
        grid.setFixedRows(fixedRows);
        grid.setFixedCols(fixedCols);
        // A header shows only while its fixed row or column exists.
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
    // When the grid grows after fixing, the new header sections must get an empty text, not the
    // header's own section number.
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
    // With no rows left the fixed row cannot stay: the fixed count and the current row drop to 0
    // and the header hides.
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
    // Row 2 of a two-row grid and column -1 lie outside; fixing as many rows as the grid has
    // throws, and an empty grid has no column to fix.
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
    // Row 0 is the fixed row but may still be current; writing through Row() and Col() then sets
    // the header text.
    grid.setRow(0);
    grid.setCol(2);
    grid.setTextMatrix(grid.Row(), grid.Col(), "title");
    EXPECT_EQ(grid.TextMatrix(0, 2), "title");

    grid.setRow(2);
    // The table's current row is one less than the grid's, because the fixed row is the header.
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 2);

    grid.setTextMatrix(3, 0, "clicked");
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Table item (2,0) is grid row 3 once the fixed row is counted.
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
    // The grid is not editable by default, so the A key neither opens an editor nor writes the
    // cell.
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit *>(), nullptr)
        << "a key opens no editor of the grid's own";
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
}

// A shown grid of rows x cols with one fixed row, every row 285 twips (19 px).
class ShownGrid : public ::testing::Test
{
protected:
    void Show(int rows, int cols)
    {
        // The counts are set before one row is fixed; the 400 by 300 size gives the viewport width
        // that later tests measure against.
        grid.setRows(rows);
        grid.setCols(cols);
        grid.setFixedRows(1);
        for (int row = 0; row < rows; ++row)
            grid.setRowHeight(row, 285);
        grid.resize(400, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // A point on the header's viewport at the right border of a column (not fixed).
    QPoint BorderOf(int col) const
    {
        // Header sections skip the fixed columns, so column col is section col - FixedCols(); the
        // point sits one pixel inside the section's right edge, on the header's resize handle.
        const int section = col - grid.FixedCols();
        return QPoint(grid.horizontalHeader()->sectionViewportPosition(section) + grid.columnWidth(section) -
                          1,
                      grid.horizontalHeader()->height() / 2);
    }
    // Where a cell's centre lies in the mouse signals' twips.
    QPointF TwipsOf(QWidget &area, const QPoint &at) const
    {
        // Mouse signals count from the grid's contents rect, not from the viewport, at 15 twips a
        // pixel: 10 px right of the contents' left edge is 150 twips.
        return QPointF(area.mapTo(&grid, at) - grid.contentsRect().topLeft()) * 15;
    }

    FlexGrid grid;
};

TEST_F(ShownGrid, WidthsReadBackInTwipsAsSetAndAsDraggedInPixels)
{
    Show(3, 3);
    QSignalSpy resized(&grid, &FlexGrid::AfterUserResize);
    // 1100 twips is 73.3 px, kept as 73; 1440 twips is 96 px.
    grid.setColWidth(0, 1100);
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 1440);
    EXPECT_EQ(grid.ColWidth(0), 1100);
    EXPECT_EQ(grid.columnWidth(0), 73);
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.columnWidth(1), 0);
    // ColLeft adds up pixel widths: 73 + 0 = 73 px, which is 1095 twips, not the 1100 that was
    // set.
    EXPECT_EQ(grid.ColLeft(2), 73 * 15);
    // Widths set by code raise no AfterUserResize.
    EXPECT_EQ(resized.size(), 0);

    QWidget &header = *grid.horizontalHeader()->viewport();
    const QPoint border = BorderOf(2);
    QTest::mousePress(&header, Qt::LeftButton, {}, border);
    QTest::mouseMove(&header, border + QPoint(10, 0));
    QTest::mouseMove(&header, border + QPoint(25, 0));
    EXPECT_EQ(resized.size(), 0) << "told once the drag ends";
    QTest::mouseRelease(&header, Qt::LeftButton, {}, border + QPoint(25, 0));
    // The drag widens 96 px by 25 to 121 px, which reads back as 121 * 15 = 1815 twips.
    EXPECT_EQ(grid.columnWidth(2), 96 + 25);
    EXPECT_EQ(grid.ColWidth(2), (96 + 25) * 15);
    ASSERT_EQ(resized.size(), 1);
    // The signal carries 0 and then the dragged column's number.
    EXPECT_EQ(resized[0][0].toInt(), 0);
    EXPECT_EQ(resized[0][1].toInt(), 2);
    EXPECT_EQ(grid.ColWidth(0), 1100) << "a column not dragged keeps its twips";

    // -1 returns the column to the header's default size without a user-resize signal.
    grid.setColWidth(2, -1);
    EXPECT_EQ(grid.columnWidth(2), grid.horizontalHeader()->defaultSectionSize());
    EXPECT_EQ(resized.size(), 1);
}

TEST_F(ShownGrid, TheFixedRowsHeightFollowsRowHeightZeroAndNoRowIsShorterThanTheFont)
{
    Show(3, 2);
    // 600 twips makes the header 600 / 15 = 40 px; 15 twips would be 1 px, yet the row is drawn
    // taller than a text line while RowHeight still reads 15.
    grid.setRowHeight(0, 600);
    grid.setRowHeight(1, 15);
    EXPECT_EQ(grid.RowHeight(0), 600);
    EXPECT_EQ(grid.RowHeight(1), 15);
    EXPECT_EQ(grid.horizontalHeader()->height(), 40);
    EXPECT_GT(grid.rowHeight(0), grid.fontMetrics().height());

    // The font changes after the heights were set: rows grow with it and shrink back to what was set.
    grid.setRowHeight(0, 285);
    grid.setRowHeight(2, 285);
    // 8.25 and 9 points fit a 19 px row; 24 points makes the fixed row and row 1 taller, and back
    // at 9 they return to 19 px; rows 0 and 2 keep reading 285 twips throughout.
    for (const auto &[points, fits] : {std::pair{8.25, true}, {9.0, true}, {24.0, false}, {9.0, true}}) {
        SCOPED_TRACE(points);
        grid.setFontSize(points);
        EXPECT_EQ(grid.FontSize(), points);
        // Lets the new font take effect on the heights before they are read.
        QApplication::processEvents();
        const int line = grid.fontMetrics().height();
        for (const int pixels : {grid.horizontalHeader()->height(), grid.rowHeight(1)}) {
            EXPECT_EQ(pixels == 19, fits);
            EXPECT_GE(pixels, 19);
            EXPECT_GT(pixels, line);
        }
        EXPECT_GT(grid.rowHeight(0), line);
        EXPECT_EQ(grid.RowHeight(0), 285);
        EXPECT_EQ(grid.RowHeight(2), 285);
    }
}

// The cell's ink: where the text is painted within the cell.
QRect InkOf(FlexGrid &grid, int row, int col)
{
    // Grid row and column become a table item once the fixed counts are taken off; the cell is
    // grabbed from the viewport, and each pixel darker than mid grey is added to the ink
    // rectangle.
    const QRect cell = grid.visualItemRect(grid.item(row - grid.FixedRows(), col - grid.FixedCols()));
    const QImage image = grid.viewport()->grab(cell).toImage();
    QRect ink;
    for (int y = 0; y < image.height() - 1; ++y)
        for (int x = 0; x < image.width() - 1; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_F(ShownGrid, AlignmentCodesPlaceTheTextOfEveryCellOfTheColumnAlsoCellsMadeLater)
{
    Show(2, 1);
    // 3000 twips is 200 px and 900 twips is 60 px, room enough for the left, centre and right
    // placements of a short text to be told apart.
    grid.setColWidth(0, 3000);
    grid.setRowHeight(1, 900);
    struct Case {
        int code;
        int readBack;
        Qt::Alignment horizontal;
        Qt::Alignment vertical;
    };
    // Codes 0, 3, 4 and 6 read back as set; 5 and -1 read back as 0 and place the text left and
    // top.
    for (const Case &c :
         {Case{0, 0, Qt::AlignLeft, Qt::AlignTop}, Case{3, 3, Qt::AlignHCenter, Qt::AlignTop},
          Case{4, 4, Qt::AlignHCenter, Qt::AlignVCenter}, Case{6, 6, Qt::AlignRight, Qt::AlignTop},
          Case{5, 0, Qt::AlignLeft, Qt::AlignTop}, Case{-1, 0, Qt::AlignLeft, Qt::AlignTop}}) {
        SCOPED_TRACE(c.code);
        // Shrinking to the fixed row and growing again after the codes are set makes a new data
        // row, so the column's alignment must reach cells made later.
        grid.setRows(1);
        grid.setColAlignment(0, c.code);
        grid.setFixedAlignment(0, c.code);
        grid.setRows(2);
        grid.setRowHeight(1, 900);
        grid.setTextMatrix(1, 0, QStringLiteral("III"));
        EXPECT_EQ(grid.ColAlignment(0), c.readBack);
        EXPECT_EQ(grid.FixedAlignment(0), c.readBack);
        const QRect ink = InkOf(grid, 1, 0);
        const int width = grid.columnWidth(0);
        const int height = grid.rowHeight(0);
        ASSERT_FALSE(ink.isEmpty());
        // Ink starts in the left quarter only for left alignment, ends past three quarters only
        // for right alignment, and starts in the top quarter only for top alignment.
        EXPECT_EQ(ink.left() < width / 4, c.horizontal == Qt::AlignLeft);
        EXPECT_EQ(ink.right() > width * 3 / 4, c.horizontal == Qt::AlignRight);
        EXPECT_EQ(ink.top() < height / 4, c.vertical == Qt::AlignTop);
        // The fixed row's header title takes the same alignment from the fixed code.
        EXPECT_EQ(grid.horizontalHeaderItem(0)->textAlignment(), static_cast<int>(c.horizontal | c.vertical));
    }
}

TEST_F(ShownGrid, ColourWordsColourTheCurrentDataCellButNotAFixedOne)
{
    Show(3, 2);
    grid.setRow(1);
    grid.setCol(1);
    // Colour words hold red in the low byte and blue in the high one: 0x00FFFF is red 255, green
    // 255, blue 0, and 0x800000 is blue 128.
    grid.setCellBackColor(0x00FFFF);  // yellow
    grid.setCellForeColor(0x800000u); // navy
    // Grid cell (1,1) is table item (0,1) under the fixed row.
    EXPECT_EQ(grid.item(0, 1)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(grid.item(0, 1)->foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(grid.CellBackColor(), 0x00FFFFu);
    EXPECT_EQ(grid.CellForeColor(), 0x800000u);

    grid.setCol(0);
    const QColor base = grid.palette().color(QPalette::Base);
    // An uncoloured cell reports the palette's base colour in the same byte order, red + 256 *
    // green + 65536 * blue.
    EXPECT_EQ(grid.CellBackColor(), base.red() + 256u * base.green() + 65536u * base.blue())
        << "a cell without a colour shows the grid's";
    grid.setRow(0);
    // The current cell is now in the fixed row; the colour does not reach its header item.
    grid.setCellBackColor(0x0000FF);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->background().style(), Qt::NoBrush);
}

TEST_F(ShownGrid, RowAndSelectionChangesAreToldByCodeAndByTheUser)
{
    Show(6, 4);
    QSignalSpy rowChanges(&grid, &FlexGrid::RowChange);
    QSignalSpy selChanges(&grid, &FlexGrid::SelChange);

    // Each of the three calls changes the selection, but only setRow changes the row: 1 RowChange
    // and 3 SelChange.
    grid.setRow(2);
    grid.setCol(1);
    grid.setColSel(3);
    EXPECT_EQ(rowChanges.size(), 1);
    EXPECT_EQ(selChanges.size(), 3);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 3);
    // Row 2, columns 1 to 3.
    EXPECT_EQ(grid.selectedItems().size(), 3);

    grid.setRow(2);
    EXPECT_EQ(rowChanges.size(), 1) << "the same row is no change";
    EXPECT_EQ(grid.ColSel(), 1) << "moving the current cell selects it alone";
    // Rows 2 to 4 of column 1 are again 3 cells, and there is no RowChange because the current row
    // stays.
    grid.setRowSel(4);
    EXPECT_EQ(rowChanges.size(), 1);
    EXPECT_EQ(grid.selectedItems().size(), 3);
    QPalette greyWithoutFocus = grid.palette();
    greyWithoutFocus.setColor(QPalette::Inactive, QPalette::Highlight, Qt::lightGray);
    greyWithoutFocus.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::darkGray);
    grid.setPalette(greyWithoutFocus);
    // Copies the active highlight colours onto the inactive ones, overriding the grey set just
    // before.
    grid.setHighLightAlways();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        EXPECT_EQ(grid.palette().color(QPalette::Inactive, role),
                  grid.palette().color(QPalette::Active, role))
            << "the selection stays marked without the focus";

    rowChanges.clear();
    selChanges.clear();
    grid.setRow(0);
    EXPECT_TRUE(grid.selectedItems().isEmpty()) << "the fixed row is not selected";
    // Table item (3,2) is grid row 4; setRow(0) and this click each raise one RowChange and one
    // SelChange.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(3, 2)).center());
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(rowChanges.size(), 2);
    EXPECT_EQ(selChanges.size(), 2);
    // The shift-click makes clicked grid row 2 current while RowSel keeps row 4, and ColSel
    // reaches the last column, 3.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid.visualItemRect(grid.item(1, 0)).center());
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 4);
    EXPECT_EQ(grid.ColSel(), grid.Cols() - 1) << "the selection spans whole rows";

    rowChanges.clear();
    selChanges.clear();
    // Rows 0 and 1 remain, so the current row 2 moves to 1.
    grid.setRows(2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(rowChanges.size() + selChanges.size(), 0) << "a smaller grid moves the current cell quietly";
}

TEST_F(ShownGrid, MouseSignalsGiveButtonsKeysAndTwipsFromTheClientAreaOnCellsAndHeader)
{
    Show(4, 3);
    grid.setColWidth(0, 1500);
    QStringList told;
    QList<QList<double>> args;
    // record makes a handler that logs the signal's name and its button, shift, x and y; told and
    // args are caught by reference, the name by value.
    const auto record = [&](const char *name) {
        return [&, name](int button, int shift, double x, double y) {
            told << QString::fromLatin1(name);
            args << QList<double>{double(button), double(shift), x, y};
        };
    };
    QObject::connect(&grid, &FlexGrid::HoldRowClick, [&] { told << QStringLiteral("hold"); });
    QObject::connect(&grid, &FlexGrid::ReleaseRowClick, [&] { told << QStringLiteral("release"); });
    QObject::connect(&grid, &FlexGrid::MouseDown, record("down"));
    QObject::connect(&grid, &FlexGrid::MouseMove, record("move"));
    QObject::connect(&grid, &FlexGrid::MouseUp, record("up"));

    QWidget &cells = *grid.viewport();
    const QPoint cell = grid.visualItemRect(grid.item(1, 1)).center();
    QTest::mousePress(&cells, Qt::LeftButton, {}, cell);
    // The current cell moves on the press, before MouseDown is told.
    EXPECT_EQ(grid.Row(), 2) << "the grid has moved when the press is told";
    QTest::mouseMove(&cells, cell + QPoint(1, 1));
    QTest::mouseRelease(&cells, Qt::LeftButton, {}, cell + QPoint(1, 1));
    // HoldRowClick comes before MouseDown and ReleaseRowClick before MouseUp.
    EXPECT_EQ(told, (QStringList{"hold", "down", "move", "release", "up"}));
    const QPointF twips = TwipsOf(cells, cell);
    // The left button is 1 and no key is 0; x and y are twips from the contents rect.
    EXPECT_EQ(args[0], (QList<double>{1, 0, twips.x(), twips.y()}));
    EXPECT_EQ(args[1][0], 1) << "a move tells the buttons held";
    EXPECT_EQ(grid.RowAt(twips.y()), 2);
    EXPECT_EQ(grid.ColAt(twips.x()), 1);
    // Table item (1,1) is grid row 2, whose centre lies between 2 * 285 and 3 * 285 twips from the
    // top.
    EXPECT_EQ(int(twips.y()) / 285, 2) << "rows of 285 twips below a fixed row of 285";

    told.clear();
    args.clear();
    QWidget &header = *grid.horizontalHeader()->viewport();
    // The right button with Shift, Ctrl and Alt gives button 2 and shift 7; the release with the
    // middle button gives button 4.
    QTest::mousePress(&header, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                      QPoint(5, 3));
    QTest::mouseRelease(&header, Qt::MiddleButton, {}, QPoint(5, 3));
    EXPECT_EQ(told, (QStringList{"hold", "down", "release", "up"}));
    EXPECT_EQ(args[0][0], 2);
    EXPECT_EQ(args[0][1], 7);
    EXPECT_EQ(args[1][0], 4);
    // 3 px down the header lies in row 0, and RowAt gives -1 below the last row.
    EXPECT_LT(args[0][3], grid.RowHeight(0));
    EXPECT_EQ(grid.RowAt(args[0][3]), 0);
    EXPECT_EQ(grid.ColAt(args[0][2]), 0);
    EXPECT_EQ(grid.RowAt(1e6), -1);
}

TEST_F(ShownGrid, TopRowIsTheFirstRowInViewBelowTheFixedOne)
{
    // Forty rows of 19 px overflow the 300 px view; a scroll value of 4 gives TopRow 5, one more
    // for the fixed row.
    Show(40, 2);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.verticalScrollBar()->setValue(4);
    EXPECT_EQ(grid.TopRow(), 5);
    // A grid with no rows answers 0.
    FlexGrid empty;
    EXPECT_EQ(empty.TopRow(), 0);
}

// A style that keeps the longest text it was asked to measure or to draw in a cell.
class LongestTextStyle : public QProxyStyle
{
public:
    // Text lengths come from item options both when measured and when drawn, and from header
    // options only when measured; the members are mutable because the overrides are const.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (const auto *cell = qstyleoption_cast<const QStyleOptionViewItem *>(option))
            measured = std::max(measured, cell->text.size());
        if (const auto *title = qstyleoption_cast<const QStyleOptionHeader *>(option))
            measured = std::max(measured, title->text.size());
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (const auto *cell = qstyleoption_cast<const QStyleOptionViewItem *>(option))
            drawn = std::max(drawn, cell->text.size());
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable qsizetype measured = 0;
    mutable qsizetype drawn = 0;
};

// A text far longer than any column could show widens its column only as far as the grid's view,
// also as the view changes, and neither the measure nor the painting lays out more of it than the
// screen has pixels: no character is narrower than one. Cut there, the cell looks as it would with
// the whole text.
TEST_F(ShownGrid, AHugeTextWidensItsColumnToTheViewAtMostAndIsLaidOutOnlyAsFarAsItCanShow)
{
    LongestTextStyle style;
    grid.setStyle(&style);
    grid.horizontalHeader()->setStyle(&style);
    Show(3, 3);
    // 1 << 20 = 1048576 characters.
    const QString huge(1 << 20, u'W');
    // Grid (0,1) is column 1's header title and (1,0) a data cell of column 0; column 2 holds only
    // "short".
    grid.setTextMatrix(0, 1, huge);
    grid.setTextMatrix(1, 0, huge);
    grid.setTextMatrix(2, 0, QStringLiteral("short"));
    grid.setTextMatrix(1, 2, QStringLiteral("short"));
    // Columns widen to their texts but stop at the viewport width.
    grid.WidenColumnsToTexts();
    const int view = grid.viewport()->width();
    EXPECT_EQ(grid.columnWidth(0), view);
    EXPECT_EQ(grid.columnWidth(1), view);
    EXPECT_EQ(grid.columnWidth(2), grid.horizontalHeader()->defaultSectionSize()) << "wide enough already";
    const int screenWidth = grid.screen()->availableVirtualGeometry().width();
    EXPECT_LE(style.measured, screenWidth);
    EXPECT_EQ(grid.TextMatrix(0, 1), huge) << "the cell keeps its whole text";
    // The header draws its titles whole: only the cells' drawing is watched.
    grid.setTextMatrix(0, 1, QStringLiteral("title"));
    const QImage shown = grid.grab().toImage();
    EXPECT_GT(style.drawn, 0);
    EXPECT_LE(style.drawn, screenWidth);

    grid.setTextMatrix(1, 0, huge.left(2 * screenWidth));
    EXPECT_EQ(grid.grab().toImage(), shown);

    grid.resize(grid.width() - 100, grid.height());
    // The viewport shrinks by the same 100 px as the window; the widths are read only after the
    // layout has caught up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.viewport()->width() == view - 100; }));
    EXPECT_EQ(grid.columnWidth(0), view - 100) << "narrower with the view";
    grid.setColWidth(1, 1500);
    grid.resize(grid.width() + 300, grid.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.viewport()->width() == view + 200; }));
    EXPECT_EQ(grid.columnWidth(0), view + 200) << "wider with the view";
    // 1500 twips, which is 100 px, set by code stays while column 0 follows the view.
    EXPECT_EQ(grid.columnWidth(1), 100) << "a width set since stays as set";
}

// An editable grid that records its edit events, one line each; the handlers may cancel.
class EditedGrid : public ShownGrid
{
protected:
    // StartEdit logs the list and length in force when it runs; BeforeEdit sets them from the
    // fixture's fields, so a test chooses them for the next edit, and each handler then applies
    // its cancel flag.
    void SetUp() override
    {
        Show(4, 3);
        grid.setEditable(true);
        QObject::connect(&grid, &FlexGrid::StartEdit, [this](int row, int col, bool &Cancel) {
            told << QStringLiteral("start %1,%2 list '%3' length %4")
                        .arg(row)
                        .arg(col)
                        .arg(grid.ComboList())
                        .arg(grid.EditMaxLength());
            Cancel = cancelStart;
        });
        QObject::connect(&grid, &FlexGrid::BeforeEdit, [this](int row, int col, bool &Cancel) {
            told << QStringLiteral("before %1,%2").arg(row).arg(col);
            grid.setComboList(list);
            grid.setEditMaxLength(length);
            Cancel = cancelBefore;
        });
        // The AfterEdit line also says whether an editor widget still sits on the cell; the table
        // row is row - 1 under the one fixed row.
        QObject::connect(&grid, &FlexGrid::AfterEdit, [this](int row, int col) {
            told << QStringLiteral("after %1,%2 '%3'%4")
                        .arg(row)
                        .arg(col)
                        .arg(grid.TextMatrix(row, col))
                        .arg(grid.indexWidget(grid.model()->index(row - 1, col)) ? " still editing" : "");
        });
    }

    // Null once the editor has closed.
    QWidget *Editor() const { return grid.indexWidget(grid.currentIndex()); }
    QLineEdit *LineEditor() const { return qobject_cast<QLineEdit *>(Editor()); }
    // The grid row becomes a table row once the one fixed row is taken off; this grid has no fixed
    // column.
    QPoint Centre(int row, int col) const { return grid.visualItemRect(grid.item(row - 1, col)).center(); }

    // Enter ends the edit; its AfterEdit comes from the event loop.
    void Enter()
    {
        QTest::keyClick(Editor(), Qt::Key_Return);
        // The wait ends once AfterEdit has logged.
        EXPECT_TRUE(QTest::qWaitFor([this] { return told.last().startsWith("after"); }));
    }

    QStringList told;
    bool cancelStart = false;
    bool cancelBefore = false;
    QString list;
    int length = 0;
};

TEST_F(EditedGrid, ADoubleClickF2OrTypingOpensTheEditorAndAfterEditFollowsOnceItHasClosed)
{
    const struct {
        const char *way;
        std::function<void()> open;
    } ways[] = {
        // A double click follows the press and release of its first click.
        {"double click",
         [this] {
             QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Centre(2, 1));
             QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, Centre(2, 1));
         }},
        {"F2", [this] { QTest::keyClick(&grid, Qt::Key_F2); }},
        {"typing", [this] { QTest::keyClick(&grid, Qt::Key_4); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        grid.setTextMatrix(2, 1, "old");
        grid.setRow(2);
        grid.setCol(1);
        told.clear();
        way.open();
        ASSERT_NE(LineEditor(), nullptr);
        // 32767 is QLineEdit's default maximum.
        EXPECT_EQ(LineEditor()->maxLength(), 32767) << "no limit";
        // F2 and the double click open with the old text, which is selected so typing replaces it;
        // typing opens with the typed 4 already in, so only 2 follows.
        if (LineEditor()->text() == "old")
            LineEditor()->selectAll();
        QTest::keyClicks(LineEditor(), way.way == std::string("typing") ? "2" : "42");
        // StartEdit and BeforeEdit are both logged while the editor is still open, before any
        // AfterEdit.
        EXPECT_EQ(told, (QStringList{"start 2,1 list '' length 0", "before 2,1"}));
        Enter();
        EXPECT_EQ(told.last(), "after 2,1 '42'");
        EXPECT_EQ(Editor(), nullptr);
    }
}

TEST_F(EditedGrid, ACancelledStartOrAnEscapedEditorChangesNothing)
{
    grid.setTextMatrix(1, 0, "kept");
    grid.setRow(1);
    grid.setCol(0);
    // A refused start stops at once: no BeforeEdit and no editor.
    cancelStart = true;
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(told, QStringList{"start 1,0 list '' length 0"}) << "no before-edit after a refused start";
    EXPECT_EQ(Editor(), nullptr);

    cancelStart = false;
    // A refused BeforeEdit leaves no editor either.
    cancelBefore = true;
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(told.last(), "before 1,0");
    EXPECT_EQ(Editor(), nullptr);

    cancelBefore = false;
    told.clear();
    QTest::keyClick(&grid, Qt::Key_X);
    ASSERT_NE(LineEditor(), nullptr);
    QTest::keyClick(LineEditor(), Qt::Key_Escape);
    // Lets any queued AfterEdit run, so its absence means something.
    QCoreApplication::processEvents();
    EXPECT_EQ(told.size(), 2) << "no after-edit";
    EXPECT_EQ(grid.TextMatrix(1, 0), "kept");

    // F2 on a grid that was never made editable opens nothing.
    FlexGrid readOnly;
    readOnly.setRows(2);
    readOnly.setCols(2);
    QTest::keyClick(&readOnly, Qt::Key_F2);
    EXPECT_EQ(readOnly.indexWidget(readOnly.currentIndex()), nullptr) << "a grid not made editable";
}

// The list and the length hold for the one edit they were set for.
TEST_F(EditedGrid, AListGivesItsTextsAndTheChosenEntrysDataAndALengthLimitsTheLineEdit)
{
    grid.setTextMatrix(3, 2, "On");
    grid.setRow(3);
    grid.setCol(2);
    // Each entry is "#data;text": the editor shows the texts, and ComboData gives the data of the
    // entry chosen.
    list = "|#0;Off|#1;On|#7;Auto";
    QTest::keyClick(&grid, Qt::Key_F2);
    auto *dropDown = qobject_cast<QComboBox *>(Editor());
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->count(), 3);
    EXPECT_EQ(dropDown->itemText(2), "Auto");
    // The editor opens on the entry that matches the cell's text, On; Down moves to Auto, whose
    // data is 7.
    EXPECT_EQ(dropDown->currentText(), "On") << "the entry the cell shows";
    QTest::keyClick(dropDown, Qt::Key_Down);
    Enter();
    EXPECT_EQ(told.last(), "after 3,2 'Auto'");
    EXPECT_EQ(grid.ComboData(), "7");

    list.clear();
    length = 4;
    QTest::keyClick(&grid, Qt::Key_F2);
    // The second-to-last line is the StartEdit one, since BeforeEdit logs last.
    EXPECT_EQ(told.at(told.size() - 2), "start 3,2 list '' length 0");
    ASSERT_NE(LineEditor(), nullptr);
    LineEditor()->selectAll();
    // The limit of 4 cuts "abcdef" to "abcd".
    QTest::keyClicks(LineEditor(), "abcdef");
    Enter();
    EXPECT_EQ(told.last(), "after 3,2 'abcd'");
    EXPECT_EQ(grid.ComboData(), "") << "a line edit chose no entry";

    length = 0;
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(told.at(told.size() - 2), "start 3,2 list '' length 0");
    ASSERT_NE(LineEditor(), nullptr);
    EXPECT_EQ(LineEditor()->maxLength(), 32767) << "the last edit's length is gone";
    QTest::keyClick(LineEditor(), Qt::Key_Escape);

    list = "|#0;Off|#1;On";
    // Unknown is not in the list, so the drop-down chooses nothing; Enter leaves the cell's text,
    // and there is no data.
    grid.setTextMatrix(3, 2, "Unknown");
    QTest::keyClick(&grid, Qt::Key_F2);
    Enter();
    EXPECT_EQ(told.last(), "after 3,2 'Unknown'") << "no entry chosen leaves the text";
    EXPECT_EQ(grid.ComboData(), "");
}

// Tab ends the edit and moves on; the next cell's editor does not open before the edit's AfterEdit.
TEST_F(EditedGrid, TabEndsTheEditBeforeAnotherStarts)
{
    grid.setRow(1);
    grid.setCol(0);
    QTest::keyClick(&grid, Qt::Key_5);
    // Tab closes the editor; its AfterEdit comes through the event loop, and by then the current
    // column has moved to 1 with no editor open.
    QTest::keyClick(LineEditor(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([this] { return told.last().startsWith("after"); }));
    EXPECT_EQ(told, (QStringList{"start 1,0 list '' length 0", "before 1,0", "after 1,0 '5'"}));
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(Editor(), nullptr);
}

} // namespace
