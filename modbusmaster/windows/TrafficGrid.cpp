/*
 * Builds one grid from two table views over the same TrafficMonitorModel. The left view shows only
 * the fixed columns and has no scroll bars. The right view shows only the byte columns and carries
 * both scroll bars. Both views share one selection model, and each view's vertical scroll bar
 * drives the other's, so their rows stay level. Mouse moves and releases on either viewport come
 * back as signals in grid coordinates. RowAt, ByteColumnAt and SelectedRun then read the grid
 * through the byte view and the shared selection.
 */
#include "modbusmaster/windows/TrafficGrid.h"

#include "modbusmaster/windows/TrafficCellDelegate.h"
#include "modbusmaster/windows/TrafficMonitorModel.h"
#include "platform/WidestText.h"
#include "platform/WindowTwips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace
{

// Designed widths in twips, indexed by column, for the time, "G"/"B" and "TX"/"RX" columns.
// Prepare widens any of them, and the byte width, when the font's cell needs more.
constexpr int FixedColumnTwips[TrafficMonitorModel::FixedColumns] = {1100, 350, 400};
constexpr int ByteColumnTwips = 340;
constexpr int RowTwips = 240;

// The size a cell needs to show a text whole at the view's font, margins included.
QSize CellSizeFor(const QTableView &view, const QString &text)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    // Only a display text is set, so the style sizes the cell for that text and its margins alone.
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view);
}

// The widest text each column shows: the time, "G" or "B", "TX" or "RX", a byte (the first one of
// a request with a blank before it).
QSize CellSizeFor(const QTableView &view, int column)
{
    const QFontMetrics metrics = view.fontMetrics();
    const auto wider = [&view](const char *one, const char *other) {
        return CellSizeFor(view, QString::fromLatin1(one))
            .expandedTo(CellSizeFor(view, QString::fromLatin1(other)));
    };
    switch (column) {
    case 0:
        return CellSizeFor(view, WidestText(metrics, QStringLiteral("99:99:99")));
    case 1:
        return wider("G", "B");
    case 2:
        return wider("TX", "RX");
    default:
        // Every byte column shows the same kind of text, so any column from FixedColumns on
        // measures the same.
        return CellSizeFor(view, WidestText(metrics, QStringLiteral(" FF"), u'F', u"0123456789ABCDEF"));
    }
}

// Columns and rows as designed, wider or higher where the font needs it.
void Prepare(QTableView &view, TrafficMonitorModel &model)
{
    view.setModel(&model);
    // The delegate is parented to the view, so Qt deletes it with the view.
    view.setItemDelegate(new TrafficCellDelegate(&view));
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    // Both views get their row height from this same code, so equal scroll values show the same
    // rows in each.
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One measurement serves both the row height and every byte column's width.
    const QSize byteCell = CellSizeFor(view, TrafficMonitorModel::FixedColumns);
    // For example, if the designed height comes to 16 pixels and the font's cell needs 18, rows
    // are 18 pixels high.
    view.verticalHeader()->setDefaultSectionSize(std::max(TwipsToPixels(RowTwips), byteCell.height()));
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setFrameShape(QFrame::NoFrame);
    view.setWordWrap(false);
    // Without tracking, MouseMove would reach the grid's event filter only while a button is held.
    view.viewport()->setMouseTracking(true);
    // Widths are set for all columns in both views, though each view hides half of them.
    for (int column = 0; column < TrafficMonitorModel::ColumnCount; ++column) {
        const bool fixed = column < TrafficMonitorModel::FixedColumns;
        const int designed = TwipsToPixels(fixed ? FixedColumnTwips[column] : ByteColumnTwips);
        view.setColumnWidth(column,
                            std::max(designed, fixed ? CellSizeFor(view, column).width() : byteCell.width()));
    }
}

} // namespace

TrafficGrid::TrafficGrid(TrafficMonitorModel &model, QWidget *parent)
    : QWidget(parent), model_(model), fixedView_(new QTableView(this)), byteView_(new QTableView(this))
{
    Prepare(*fixedView_, model);
    Prepare(*byteView_, model);
    // With one selection model, the selection and the current cell are the same in both views, and
    // code reading fixedView_'s model sees both.
    byteView_->setSelectionModel(fixedView_->selectionModel());
    for (int column = 0; column < TrafficMonitorModel::ColumnCount; ++column) {
        const bool fixed = column < TrafficMonitorModel::FixedColumns;
        fixedView_->setColumnHidden(column, !fixed);
        byteView_->setColumnHidden(column, fixed);
    }
    fixedView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there, so that both views show the same height of rows.
    byteView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each bar sets the other's value. setValue with an unchanged value emits nothing, so the pair
    // settles after one round.
    connect(byteView_->verticalScrollBar(), &QScrollBar::valueChanged, fixedView_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixedView_->verticalScrollBar(), &QScrollBar::valueChanged, byteView_->verticalScrollBar(),
            &QScrollBar::setValue);
    // Mouse events reach the viewports, not the views, so the filter goes there.
    fixedView_->viewport()->installEventFilter(this);
    byteView_->viewport()->installEventFilter(this);
    // The grid starts in the running display's mode: no selection and no focus.
    SetInspection(false);
}

int TrafficGrid::FixedWidth() const
{
    int width = 0;
    for (int column = 0; column < TrafficMonitorModel::FixedColumns; ++column)
        width += fixedView_->columnWidth(column);
    return width;
}

// FixedWidth is also used by ByteColumnAt, so the layout and the hit test agree.
void TrafficGrid::resizeEvent(QResizeEvent *)
{
    const int fixedWidth = FixedWidth();
    const int scrollBarHeight = byteView_->horizontalScrollBar()->sizeHint().height();
    // The fixed view stops above the byte view's always-shown horizontal bar. That keeps the last
    // visible row in line with the byte view's.
    fixedView_->setGeometry(0, 0, fixedWidth, std::max(height() - scrollBarHeight, 0));
    byteView_->setGeometry(fixedWidth, 0, std::max(width() - fixedWidth, 0), height());
}

bool TrafficGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two viewports are filtered, so watched is always a QWidget here.
    auto *viewport = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::MouseMove)
        emit PointerMoved(viewport->mapTo(this, static_cast<QMouseEvent *>(event)->position().toPoint()));
    else if (event->type() == QEvent::MouseButtonRelease)
        emit ButtonReleased(static_cast<QMouseEvent *>(event)->button());
    // Events are passed on, so the views still select and scroll as usual.
    return QWidget::eventFilter(watched, event);
}

void TrafficGrid::SetInspection(bool inspection)
{
    const auto mode = inspection ? QAbstractItemView::ContiguousSelection : QAbstractItemView::NoSelection;
    for (QTableView *view : {fixedView_, byteView_}) {
        view->setSelectionMode(mode);
        view->setFocusPolicy(inspection ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void TrafficGrid::CollapseSelection()
{
    QItemSelectionModel &selection = *fixedView_->selectionModel();
    const QModelIndex current = selection.currentIndex();
    // In the running mode, or with no current cell, nothing stays selected. Otherwise only the
    // current cell does.
    if (fixedView_->selectionMode() == QAbstractItemView::NoSelection || !current.isValid())
        selection.clearSelection();
    else
        selection.select(current, QItemSelectionModel::ClearAndSelect);
}

void TrafficGrid::ScrollToStart()
{
    if (model_.rowCount() > 0) {
        QItemSelectionModel &selection = *fixedView_->selectionModel();
        // The current column is kept; with no current cell, -1 becomes column 0.
        const int column = std::max(selection.currentIndex().column(), 0);
        // NoUpdate moves the current cell without changing the selection.
        selection.setCurrentIndex(model_.index(0, column), QItemSelectionModel::NoUpdate);
        // Scrolling the byte view moves the fixed view too, through the linked scroll bars.
        byteView_->scrollToTop();
    }
    byteView_->horizontalScrollBar()->setValue(0);
}

int TrafficGrid::RowAt(QPoint point) const
{
    // The byte view sits at y = 0 with no header or frame, so a grid y is also its viewport y.
    // rowAt gives -1 below the last row.
    return byteView_->rowAt(point.y());
}

int TrafficGrid::ByteColumnAt(QPoint point) const
{
    const int fixedWidth = FixedWidth();
    if (point.x() < fixedWidth)
        return -1;
    // The result is a model column, FixedColumns or more for a byte, or -1 past the last column.
    return byteView_->columnAt(point.x() - fixedWidth);
}

TrafficGrid::CellRun TrafficGrid::SelectedRun() const
{
    const QItemSelectionModel &selection = *fixedView_->selectionModel();
    const QModelIndex current = selection.currentIndex();
    if (!current.isValid())
        return {};
    // For example, with cells 5 to 8 of row 2 selected and the current cell at column 6, the run
    // is {2, 5, 8}.
    for (const QItemSelectionRange &range : selection.selection())
        if (range.contains(current))
            return {current.row(), range.left(), range.right()};
    // Reached when the current cell lies outside every range, as after ScrollToStart moves it with
    // NoUpdate.
    return {current.row(), current.column(), current.column()};
}
