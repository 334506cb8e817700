/*
 * Shows a width tip while the user drags a column border in a FlexGrid's header. An event filter
 * on the header viewport and on the cell viewport watches left presses, moves and releases. A
 * press near the current column's right border starts a drag and records that column's left edge
 * and the screen point. Each move during the drag shows the pointer's distance from that edge. A
 * release, or a move without a drag, hides the tip. The grid's MouseMove signal separately records
 * the pointer's position in pointer.
 */
#include "mainwindow/grids/ColumnWidthTip.h"

#include "mainwindow/grids/PointerPosition.h"
#include "mainwindow/grids/WidthInchText.h"
#include "platform/FlexGrid.h"
#include "platform/WindowTwips.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace
{

// The tip's smallest size; it grows when its labels need more room.
constexpr int TipWidthTwips = 1665;
constexpr int TipHeightTwips = 285;
// How near a column's right border a press starts a drag.
constexpr int BorderReachTwips = 100;
// The tip's place against where the drag began, pixels.
const QPoint TipOffset(20, 40);

} // namespace

ColumnWidthTip::ColumnWidthTip(FlexGrid &grid, QWidget &tipParent, GridPointer &pointer)
    : QObject(&grid), picTip(new QFrame(&tipParent)), Label1(new QLabel(QStringLiteral("Width :"), picTip)),
      lblTip(new QLabel(picTip)), grid_(grid), tipParent_(tipParent), pointer_(pointer)
{
    picTip->setObjectName(QStringLiteral("picTip"));
    picTip->setFrameShape(QFrame::Box);
    picTip->setAutoFillBackground(true);
    QPalette colours = picTip->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    picTip->setPalette(colours);
    picTip->hide();
    grid_.horizontalHeader()->viewport()->installEventFilter(this);
    // Moves are watched over the cells as well as over the header, while LeftButtonDown acts on
    // presses from the header only.
    grid_.viewport()->installEventFilter(this);
    connect(&grid_, &FlexGrid::MouseMove, this, &ColumnWidthTip::FLX_Settings_MouseMove);
}

void ColumnWidthTip::FLX_Settings_MouseMove(int, int, double X, double Y)
{
    RecordPointerPosition(pointer_, X, Y);
}

bool ColumnWidthTip::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto &mouse = static_cast<const QMouseEvent &>(*event);
    const auto &area = static_cast<const QWidget &>(*watched);
    if (type == QEvent::MouseMove) {
        if (TipDragging)
            PRO_Show_Width_Tip(grid_.TwipsAt(area, mouse.position().toPoint()).x());
        else
            picTip->hide();
    } else if (mouse.button() == Qt::LeftButton) {
        // Any left press or release ends an earlier drag first; a press may then start a new one.
        TipDragging = false;
        if (type == QEvent::MouseButtonPress)
            LeftButtonDown(area, mouse);
        else
            picTip->hide();
    }
    // Returning false passes every event on to the grid too, so its own column resizing still
    // happens.
    return false;
}

// A press on the header row makes row 1 of the column under the pointer the current cell; near that
// column's right border it starts a drag.
void ColumnWidthTip::LeftButtonDown(const QWidget &area, const QMouseEvent &event)
{
    if (&area != grid_.horizontalHeader()->viewport())
        return;
    const QPointF at = grid_.TwipsAt(area, event.position().toPoint());
    const int col = grid_.ColAt(at.x());
    if (col >= 0)
        grid_.setCol(col);
    if (grid_.Rows() > 1)
        grid_.setRow(1);
    if (grid_.Col() >= grid_.Cols())
        return;
    const int left = grid_.ColLeft(grid_.Col());
    const int right = left + grid_.ColWidth(grid_.Col());
    if (std::abs(at.x() - right) > BorderReachTwips)
        return;
    TipCellLeft = left;
    TipDown = event.globalPosition().toPoint();
    TipDragging = true;
}

// The tip stays where the drag began; only its text follows the pointer.
void ColumnWidthTip::PRO_Show_Width_Tip(double xTwips)
{
    // The width is the pointer's x minus the column's left edge, both in twips: a pointer at 2880
    // over a column starting at 1440 gives 1440 twips, which is one inch.
    lblTip->setText(WidthInchText(static_cast<int>(std::lround(xTwips)) - TipCellLeft));
    Label1->adjustSize();
    lblTip->adjustSize();
    Label1->move(2, 3);
    lblTip->move(Label1->x() + Label1->width(), 3);
    const QSize needed(lblTip->geometry().right() + 3, std::max(Label1->height(), lblTip->height()) + 6);
    picTip->resize(needed.expandedTo(QSize(TwipsToPixels(TipWidthTwips), TwipsToPixels(TipHeightTwips))));
    picTip->move(tipParent_.mapFromGlobal(TipDown) - TipOffset);
    picTip->show();
    picTip->raise();
}
