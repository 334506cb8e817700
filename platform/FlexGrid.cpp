/*
 * Presents a QTableWidget as a grid whose row and column numbers include an optional fixed row and
 * fixed column. The fixed row maps to the horizontal header items, the fixed column to the
 * vertical header items, and the corner shared by both to corner_. All other cells are table items
 * shifted by fixedRows_ and fixedCols_. The current cell and the selection corner live in row_,
 * col_, rowSel_ and colSel_. Code pushes them into the selection model through FollowCurrentCell
 * while followingCode_ is set. User moves update them and emit RowChange and SelChange. Sizes are
 * kept in twips per grid row and column and applied in pixels.
 */
#include "platform/FlexGrid.h"

#include "platform/VisiblePart.h"
#include "platform/WindowTwips.h"
#include "runtime/Twips.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace
{

void CheckIndex(int index, int count)
{
    // Callers check against Rows() and Cols(), so a valid index counts the fixed row and column.
    if (index < 0 || index >= count)
        throw std::out_of_range("grid row or column out of range");
}

int KnownAlignment(int code)
{
    // Every code other than 3, 4 and 6 is stored as 0, which AlignmentOf draws left and top. For
    // example, setColAlignment(c, 5) stores 0.
    return code == 3 || code == 4 || code == 6 ? code : 0;
}

Qt::Alignment AlignmentOf(int code)
{
    switch (code) {
    case 3:
        return Qt::AlignHCenter | Qt::AlignTop;
    case 4:
        return Qt::AlignCenter;
    case 6:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

QColor ColourOf(quint32 word)
{
    // The colour word keeps red in its low byte, green in the next and blue in the third. For
    // example, 0x00FF00 is pure green.
    return QColor(word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF);
}

quint32 WordOf(const QColor &colour)
{
    // This is the inverse of ColourOf, and alpha is dropped. For example, pure blue gives 65536 ×
    // 255 = 16711680.
    return colour.red() + 256u * colour.green() + 65536u * colour.blue();
}

int ButtonCode(Qt::MouseButtons buttons)
{
    // A press or release passes its single button; a move passes every button held.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int PixelOf(double twips)
{
    // Floor rounds negative twips downward, so a point just above or left of the origin stays
    // negative, which is what RowAt and ColAt test for the header areas.
    return static_cast<int>(std::floor(twips / TwipsPerPixel));
}

// The entries of a list "|#data;text|#data;text...": an entry without "#data;" has no data.
QList<std::pair<QString, QString>> ListEntries(const QString &list)
{
    QList<std::pair<QString, QString>> entries;
    for (const QString &entry : list.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
        // For example, "|#7;Apple|Pear" gives ("7", "Apple") and ("", "Pear"). An entry starting
        // with '#' but with no ';' keeps the '#' in its text.
        if (entry.startsWith(QLatin1Char('#')) && semicolon > 0)
            entries.append({entry.mid(1, semicolon - 1), entry.mid(semicolon + 1)});
        else
            entries.append({QString(), entry});
    }
    return entries;
}

// Every cell below the fixed row takes its column's alignment, also cells made after it was set;
// an edit opens the editor that the grid's list and length ask for.
class CellDelegate : public QStyledItemDelegate
{
public:
    // The grid is the parent and deletes the delegate, so grid_ outlives every call.
    explicit CellDelegate(FlexGrid &grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The grid's list and length are read each time an editor opens, after StartEdit and
        // BeforeEdit have set them. A length of 0 or less leaves QLineEdit's own limit in place.
        if (grid_.ComboList().isEmpty()) {
            auto *line = new QLineEdit(parent);
            line->setFrame(false);
            if (grid_.EditMaxLength() > 0)
                line->setMaxLength(grid_.EditMaxLength());
            return line;
        }
        auto *list = new QComboBox(parent);
        // The "#data;" part becomes the item's user data, which commitData reads into comboData_.
        for (const auto &[data, text] : ListEntries(grid_.ComboList()))
            list->addItem(text, data);
        return list;
    }

    // A list opens on the entry the cell shows, or on none.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *list = qobject_cast<QComboBox *>(editor))
            list->setCurrentIndex(list->findText(index.data().toString(), Qt::MatchExactly));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    // A list with no entry chosen leaves the cell as it was.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (const auto *list = qobject_cast<const QComboBox *>(editor)) {
            if (list->currentIndex() >= 0)
                model->setData(index, list->currentText());
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The view column plus FixedCols gives the grid column that colAlignment_ is indexed by.
        option->displayAlignment = AlignmentOf(grid_.ColAlignment(index.column() + grid_.FixedCols()));
        // The style lays out the text it is given, however long: it gets what a cell could show.
        option->text = VisiblePart(option->text, std::max(option->rect.width(), grid_.WidestView()));
    }

private:
    const FlexGrid &grid_;
};

} // namespace

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    // Reshape shows each header once a fixed row or column exists.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Only a grid made editable opens editors.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A text wider than its cell is cut short on its one line, never wrapped into half a second one.
    setWordWrap(false);
    // A click on the fixed row selects nothing; its column borders are dragged.
    horizontalHeader()->setSectionsClickable(false);
    // A minimum of 0 lets a set width or height of 0 hide a column or row.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    // Users cannot drag row heights; rows are sized only by code.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new CellDelegate(*this));
    // Tracking lets MouseMove be told with no button held, over the cells and both headers.
    for (QWidget *area : {viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()})
        area->setMouseTracking(true);
    // The filters feed TellMouse and headerHeld_ with the header events.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    connect(this, &QTableWidget::currentCellChanged, this, &FlexGrid::CurrentCellMoved);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &FlexGrid::SelectionChanged);
    // sectionResized also fires for resizes made by code. UserResizedColumn tells the two apart by
    // followingCode_ and headerHeld_.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int pixels) { UserResizedColumn(section, pixels); });
}

void FlexGrid::setRows(int rows)
{
    if (rows < 0)
        throw std::out_of_range("negative row count");
    // followingCode_ stays true for the whole call, so the table's notices from setRowCount and
    // the rest are ignored. The rollback restores the earlier value, so nested calls keep it true.
    const QScopedValueRollback following(followingCode_, true);
    // Shrinking below the fixed row drops that row first, or the table count would go negative.
    // For example, setRows(0) with one fixed row calls setFixedRows(0) and then setRowCount(0).
    if (rows < fixedRows_)
        setFixedRows(rows);
    setRowCount(rows - fixedRows_);
    // Added rows start Unset, and the sizes of removed rows are discarded.
    rowTwips_.resize(rows, Unset);
    // Even an empty grid keeps the clamp at 0: with rows 0, min(row_, -1) is -1 and max with 0
    // gives 0.
    row_ = std::max(0, std::min(row_, rows - 1));
    rowSel_ = std::max(0, std::min(rowSel_, rows - 1));
    LabelHeaders();
    ApplySizes();
    FollowCurrentCell();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 0)
        throw std::out_of_range("negative column count");
    const QScopedValueRollback following(followingCode_, true);
    if (cols < fixedCols_)
        setFixedCols(cols);
    setColumnCount(cols - fixedCols_);
    colTwips_.resize(cols, Unset);
    // A textPixels_ value of 0 means no text width is recorded for that column.
    textPixels_.resize(cols, 0);
    colAlignment_.resize(cols, 0);
    fixedAlignment_.resize(cols, 0);
    col_ = std::max(0, std::min(col_, cols - 1));
    colSel_ = std::max(0, std::min(colSel_, cols - 1));
    LabelHeaders();
    ApplySizes();
    FollowCurrentCell();
}

void FlexGrid::setFixedRows(int fixedRows)
{
    // At most one fixed row is supported.
    if (fixedRows < 0 || fixedRows > 1 || fixedRows > Rows())
        throw std::out_of_range("fixed rows must be 0 or 1 and within the rows");
    Reshape(fixedRows, fixedCols_);
}

void FlexGrid::setFixedCols(int fixedCols)
{
    if (fixedCols < 0 || fixedCols > 1 || fixedCols > Cols())
        throw std::out_of_range("fixed columns must be 0 or 1 and within the columns");
    Reshape(fixedRows_, fixedCols);
}

// The cells change places between the headers and the table: their texts and the sizes of their
// rows and columns are kept by their row and column.
void FlexGrid::Reshape(int fixedRows, int fixedCols)
{
    // Returning early avoids the clear() below when nothing changes.
    if (fixedRows == fixedRows_ && fixedCols == fixedCols_)
        return;
    const QScopedValueRollback following(followingCode_, true);
    const int rows = Rows();
    const int cols = Cols();
    // The texts are copied by grid coordinates before clear() deletes every item, header items
    // included.
    QList<QStringList> texts(rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            texts[row].append(TextMatrix(row, col));

    // Only texts come back, so colours set through DataItem do not survive a reshape. LabelHeaders
    // rebuilds header alignment from fixedAlignment_.
    clear();
    corner_.clear();
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
    // rows and cols were read before the fixed counts changed, so the total grid size stays the
    // same.
    setRowCount(rows - fixedRows_);
    setColumnCount(cols - fixedCols_);
    horizontalHeader()->setVisible(fixedRows_ > 0);
    verticalHeader()->setVisible(fixedCols_ > 0);
    LabelHeaders();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            setTextMatrix(row, col, texts[row][col]);
    // Sections now stand for different grid rows and columns, so the stored twips are applied
    // again.
    ApplySizes();
    FollowCurrentCell();
}

// A header section without an item of its own would show its number.
void FlexGrid::LabelHeaders()
{
    // Only missing items are made, so existing header items keep their alignment.
    if (fixedRows_ > 0)
        for (int col = 0; col < columnCount(); ++col)
            if (!horizontalHeaderItem(col)) {
                auto *header = new QTableWidgetItem;
                header->setTextAlignment(AlignmentOf(fixedAlignment_[col + fixedCols_]));
                setHorizontalHeaderItem(col, header);
            }
    if (fixedCols_ > 0)
        for (int row = 0; row < rowCount(); ++row)
            if (!verticalHeaderItem(row))
                setVerticalHeaderItem(row, new QTableWidgetItem);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    CheckIndex(row, Rows());
    CheckIndex(col, Cols());
    // The corner cell belongs to neither header, so it is kept in corner_.
    if (row < fixedRows_ && col < fixedCols_)
        return corner_;
    const QTableWidgetItem *item = Item(row, col);
    // A cell that was never set reads as an empty string.
    return item ? item->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    CheckIndex(row, Rows());
    CheckIndex(col, Cols());
    if (row < fixedRows_ && col < fixedCols_) {
        corner_ = text;
        return;
    }
    if (QTableWidgetItem *item = Item(row, col))
        item->setText(text);
    else
        setItem(row - fixedRows_, col - fixedCols_, new QTableWidgetItem(text));
}

QTableWidgetItem *FlexGrid::Item(int row, int col) const
{
    // For example, with one fixed row and column, (0, 3) is horizontal header item 2 and (4, 2) is
    // table item (3, 1).
    if (row < fixedRows_)
        return horizontalHeaderItem(col - fixedCols_);
    if (col < fixedCols_)
        return verticalHeaderItem(row - fixedRows_);
    return item(row - fixedRows_, col - fixedCols_);
}

QTableWidgetItem &FlexGrid::DataItem(int row, int col)
{
    // Items are made on demand. The colour setters call this only for cells outside the fixed row
    // and column.
    if (!Item(row, col))
        setItem(row - fixedRows_, col - fixedCols_, new QTableWidgetItem);
    return *Item(row, col);
}

void FlexGrid::setRow(int row)
{
    CheckIndex(row, Rows());
    // The selection collapses to the new current cell, because RowSel takes the same row and
    // ColSel takes col_.
    MoveTo(row, col_, row, col_);
}

void FlexGrid::setCol(int col)
{
    CheckIndex(col, Cols());
    MoveTo(row_, col, row_, col);
}

int FlexGrid::RowSel() const
{
    return rowSel_;
}

int FlexGrid::ColSel() const
{
    return colSel_;
}

void FlexGrid::setRowSel(int row)
{
    CheckIndex(row, Rows());
    // The current cell stays put, and only the opposite corner of the selection moves.
    MoveTo(row_, col_, row, colSel_);
}

void FlexGrid::setColSel(int col)
{
    CheckIndex(col, Cols());
    MoveTo(row_, col_, rowSel_, col);
}

void FlexGrid::MoveTo(int row, int col, int rowSel, int colSel)
{
    const bool rowChanged = row != row_;
    // The old rectangle is captured first, so SelChange fires only when the cells actually
    // selected change. A corner moved within the fixed row changes nothing selectable and emits
    // nothing.
    const QRect selected = SelectedCells();
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    // This runs under followingCode_, so the table's notices do not overwrite the fields just set.
    FollowCurrentCell();
    if (rowChanged)
        emit RowChange();
    if (SelectedCells() != selected)
        emit SelChange();
}

// The table has a current cell and selects cells only outside the fixed row and column.
void FlexGrid::FollowCurrentCell()
{
    const QScopedValueRollback following(followingCode_, true);
    QItemSelectionModel &selection = *selectionModel();
    // A current cell in the fixed row or column has no table index, so the table's current index
    // is cleared. NoUpdate leaves the selection alone, because it is set next.
    if (!IsFixed(row_, col_) && row_ < Rows() && col_ < Cols())
        selection.setCurrentIndex(model()->index(row_ - fixedRows_, col_ - fixedCols_),
                                  QItemSelectionModel::NoUpdate);
    else
        selection.clearCurrentIndex();
    const QRect cells = SelectedCells();
    // With SelectRows, the Rows flag widens the selection to whole rows.
    if (cells.isEmpty())
        selection.clearSelection();
    else
        selection.select(
            QItemSelection(model()->index(cells.top() - fixedRows_, cells.left() - fixedCols_),
                           model()->index(cells.bottom() - fixedRows_, cells.right() - fixedCols_)),
            QItemSelectionModel::ClearAndSelect |
                (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                                   : QItemSelectionModel::NoUpdate));
}

// The cells from (Row, Col) to (RowSel, ColSel) that lie outside the fixed row and column.
QRect FlexGrid::SelectedCells() const
{
    // For example, with row_ 0, rowSel_ 3, one fixed row and 5 rows, top is 1 and bottom is 3.
    // With row_ = rowSel_ = 0, top 1 exceeds bottom 0, which gives an empty rectangle.
    const int top = std::max(std::min(row_, rowSel_), fixedRows_);
    const int left = std::max(std::min(col_, colSel_), fixedCols_);
    const int bottom = std::min(std::max(row_, rowSel_), Rows() - 1);
    const int right = std::min(std::max(col_, colSel_), Cols() - 1);
    return top > bottom || left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The user moved the current cell (the selection follows in its own notice).
void FlexGrid::CurrentCellMoved(int row, int col)
{
    // A negative index arrives when the table loses its current index.
    if (followingCode_ || row < 0 || col < 0)
        return;
    const bool rowChanged = row + fixedRows_ != row_;
    // A user move collapses the selection corner to the new cell until SelectionChanged sets it
    // from the table's selection.
    row_ = rowSel_ = row + fixedRows_;
    col_ = colSel_ = col + fixedCols_;
    if (rowChanged)
        emit RowChange();
}

// The user selected cells: RowSel and ColSel are the corner of their extent across from the
// current cell.
void FlexGrid::SelectionChanged()
{
    if (followingCode_)
        return;
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    rowSel_ = row_;
    colSel_ = col_;
    if (!ranges.isEmpty()) {
        // The union of all ranges is translated into grid coordinates.
        QRect extent;
        for (const QTableWidgetSelectionRange &range : ranges)
            extent |= QRect(QPoint(range.leftColumn(), range.topRow()),
                            QPoint(range.rightColumn(), range.bottomRow()));
        extent.translate(fixedCols_, fixedRows_);
        // RowSel takes the edge away from the current row. For example, with row_ 2, extent 2..5
        // gives 5 and extent 1..2 gives 1. A row_ strictly inside the extent gives the top.
        rowSel_ = row_ == extent.top() ? extent.bottom() : extent.top();
        colSel_ = col_ == extent.left() ? extent.right() : extent.left();
    }
    // The signal goes out for every user notice, even when the corner did not move.
    emit SelChange();
}

int FlexGrid::TopRow() const
{
    // rowAt(0) is -1 in an empty table, which is clamped to 0.
    return std::max(rowAt(0), 0) + fixedRows_;
}

void FlexGrid::setCellBackColor(quint32 colour)
{
    // Colours cannot be set on fixed cells.
    if (!IsFixed(row_, col_))
        DataItem(row_, col_).setBackground(ColourOf(colour));
}

void FlexGrid::setCellForeColor(quint32 colour)
{
    if (!IsFixed(row_, col_))
        DataItem(row_, col_).setForeground(ColourOf(colour));
}

// A cell without a colour of its own shows the grid's, or the header's when it is fixed.
quint32 FlexGrid::CellBackColor() const
{
    const bool fixed = IsFixed(row_, col_);
    const QTableWidgetItem *item = fixed ? nullptr : Item(row_, col_);
    // A NoBrush background means the item has no colour of its own.
    if (item && item->background().style() != Qt::NoBrush)
        return WordOf(item->background().color());
    return WordOf(palette().color(fixed ? QPalette::Button : QPalette::Base));
}

quint32 FlexGrid::CellForeColor() const
{
    const bool fixed = IsFixed(row_, col_);
    const QTableWidgetItem *item = fixed ? nullptr : Item(row_, col_);
    if (item && item->foreground().style() != Qt::NoBrush)
        return WordOf(item->foreground().color());
    return WordOf(palette().color(fixed ? QPalette::ButtonText : QPalette::Text));
}

int FlexGrid::ColWidth(int col) const
{
    CheckIndex(col, Cols());
    // An Unset width reports the current pixel size in twips; a fixed column's width is the
    // vertical header's.
    if (colTwips_[col] != Unset)
        return colTwips_[col];
    return PixelsToTwips(col < fixedCols_ ? verticalHeader()->width() : columnWidth(col - fixedCols_));
}

void FlexGrid::setColWidth(int col, int twips)
{
    CheckIndex(col, Cols());
    // Any value below Unset is stored as Unset, which means the default size.
    colTwips_[col] = std::max(twips, Unset);
    // An explicit width drops the text-derived minimum.
    textPixels_[col] = 0;
    ApplyColWidth(col);
}

int FlexGrid::RowHeight(int row) const
{
    CheckIndex(row, Rows());
    if (rowTwips_[row] != Unset)
        return rowTwips_[row];
    // The fixed row's height is read from the header's minimum height, which setFixedHeight in
    // ApplyRowHeight sets.
    return PixelsToTwips(row < fixedRows_ ? horizontalHeader()->minimumHeight()
                                          : rowHeight(row - fixedRows_));
}

void FlexGrid::setRowHeight(int row, int twips)
{
    CheckIndex(row, Rows());
    rowTwips_[row] = std::max(twips, Unset);
    ApplyRowHeight(row);
}

void FlexGrid::ApplyColWidth(int col)
{
    // resizeSection emits sectionResized, and followingCode_ keeps UserResizedColumn from
    // recording it as the user's.
    const QScopedValueRollback following(followingCode_, true);
    const int twips = colTwips_[col];
    if (col >= fixedCols_) {
        const int pixels = twips == Unset ? horizontalHeader()->defaultSectionSize() : TwipsToPixels(twips);
        // The text width is capped at the view's width. For example, textPixels 900, viewport 600
        // and an explicit 100 px give 600. FitColumnsToView re-applies this cap when the view
        // resizes.
        const int texts = std::min(textPixels_[col], viewport()->width());
        horizontalHeader()->resizeSection(col - fixedCols_, std::max(pixels, texts));
    } else if (twips == Unset) {
        verticalHeader()->setMinimumWidth(0);
        verticalHeader()->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        verticalHeader()->setFixedWidth(TwipsToPixels(twips));
    }
}

void FlexGrid::ApplyRowHeight(int row)
{
    const int twips = rowTwips_[row];
    if (row < fixedRows_) {
        // The fixed row is never shorter than one header line; Unset gives exactly one line.
        const int pixels = twips == Unset ? 0 : TwipsToPixels(twips);
        horizontalHeader()->setFixedHeight(std::max(pixels, HeaderLineHeight()));
    } else {
        const int pixels = twips == Unset ? verticalHeader()->defaultSectionSize() : TwipsToPixels(twips);
        // Data rows likewise stay at least one text line tall.
        verticalHeader()->resizeSection(row - fixedRows_, std::max(pixels, CellLineHeight()));
    }
}

void FlexGrid::ApplySizes()
{
    for (int row = 0; row < Rows(); ++row)
        ApplyRowHeight(row);
    for (int col = 0; col < Cols(); ++col)
        ApplyColWidth(col);
}

// One line of text in a cell, with the grid line drawn inside the row.
int FlexGrid::CellLineHeight() const
{
    // Measuring a sample "X" with the style makes the height follow the font and style.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    const int gridLine = showGrid() ? 1 : 0;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height() + gridLine;
}

int FlexGrid::HeaderLineHeight() const
{
    return HeaderSectionSize(QStringLiteral("X")).height();
}

QSize FlexGrid::HeaderSectionSize(const QString &title) const
{
    const QHeaderView &header = *horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.text = title;
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
}

// The widest of a column's title and cells as the header and the cells' delegate lay them out,
// the grid line drawn inside the cell included.
int FlexGrid::WidestTextWidth(int section) const
{
    const QString title = model()->headerData(section, Qt::Horizontal).toString();
    // An empty title or a hidden header adds nothing. The title is measured as VisiblePart would
    // cut it.
    int widest = title.isEmpty() || horizontalHeader()->isHidden()
                     ? 0
                     : HeaderSectionSize(VisiblePart(title, WidestView())).width();
    const int gridLine = showGrid() ? 1 : 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex index = model()->index(row, section);
        // Empty cells are skipped. The delegate's size hint goes through initStyleOption, so it
        // measures the cut text.
        if (!index.data().toString().isEmpty())
            widest = std::max(widest, itemDelegate()->sizeHint(option, index).width() + gridLine);
    }
    return widest;
}

void FlexGrid::WidenColumnsToTexts()
{
    for (int section = 0; section < columnCount(); ++section) {
        const int col = section + fixedCols_;
        // Only the non-fixed columns get a text width.
        textPixels_[col] = WidestTextWidth(section);
        ApplyColWidth(col);
    }
}

int FlexGrid::WidestView() const
{
    const QScreen *shownOn = screen();
    // This is the larger of the viewport and the available desktop width, used as the width a text
    // may take.
    return std::max(viewport()->width(), shownOn ? shownOn->availableVirtualGeometry().width() : 0);
}

// A column widened to its texts follows the view's width, up to what its texts need.
void FlexGrid::FitColumnsToView()
{
    // Columns with textPixels_ 0 are left alone, either because they were never widened or because
    // they were sized since.
    for (int col = fixedCols_; col < Cols(); ++col)
        if (textPixels_[col] > 0)
            ApplyColWidth(col);
}

int FlexGrid::ColAlignment(int col) const
{
    CheckIndex(col, Cols());
    return colAlignment_[col];
}

void FlexGrid::setColAlignment(int col, int code)
{
    CheckIndex(col, Cols());
    colAlignment_[col] = KnownAlignment(code);
    // The delegate reads the alignment at paint time, so a repaint is enough.
    viewport()->update();
}

int FlexGrid::FixedAlignment(int col) const
{
    CheckIndex(col, Cols());
    return fixedAlignment_[col];
}

void FlexGrid::setFixedAlignment(int col, int code)
{
    CheckIndex(col, Cols());
    fixedAlignment_[col] = KnownAlignment(code);
    // Only a non-fixed column with a header item takes the new alignment now. LabelHeaders uses
    // the stored value for items made later.
    if (fixedRows_ > 0 && col >= fixedCols_)
        horizontalHeaderItem(col - fixedCols_)->setTextAlignment(AlignmentOf(fixedAlignment_[col]));
}

double FlexGrid::FontSize() const
{
    return font().pointSizeF();
}

void FlexGrid::setFontSize(double points)
{
    QFont sized = font();
    // setFont raises a FontChange, on which changeEvent resizes the rows.
    sized.setPointSizeF(points);
    setFont(sized);
}

void FlexGrid::setHighLightAlways()
{
    setSelectionBehavior(SelectRows);
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

void FlexGrid::Refresh()
{
    viewport()->update();
}

void FlexGrid::setEditable(bool editable)
{
    // With AnyKeyPressed, typing over a cell opens its editor.
    setEditTriggers(editable ? DoubleClicked | EditKeyPressed | AnyKeyPressed : NoEditTriggers);
}

// The table calls this for every event that might edit a cell; only those that open an editor are
// told, and the list and the length start empty for each of them.
bool FlexGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Triggers outside the enabled set, and any trigger while an editor is open, pass straight to
    // the base class unannounced.
    const bool opens = state() != EditingState && (trigger == AllEditTriggers || (editTriggers() & trigger));
    if (!opens || !index.isValid())
        return QTableWidget::edit(index, trigger, event);
    // While an AfterEdit is queued no editor opens, so the next StartEdit cannot come before the
    // previous AfterEdit.
    if (afterEditPending_)
        return false;
    const int row = index.row() + fixedRows_;
    const int col = index.column() + fixedCols_;
    // These are reset before the signals, so StartEdit and BeforeEdit handlers set the list and
    // length for this edit only.
    comboList_.clear();
    editMaxLength_ = 0;
    comboData_.clear();
    bool cancel = false;
    // A handler that sets cancel stops the edit, and BeforeEdit is skipped once StartEdit cancels.
    emit StartEdit(row, col, cancel);
    if (!cancel)
        emit BeforeEdit(row, col, cancel);
    if (cancel || !QTableWidget::edit(index, trigger, event))
        return false;
    // The cell is saved for the queued AfterEdit, because the current cell can move before it
    // runs.
    editRow_ = row;
    editCol_ = col;
    committed_ = false;
    return true;
}

void FlexGrid::commitData(QWidget *editor)
{
    if (const auto *list = qobject_cast<const QComboBox *>(editor))
        comboData_ = list->currentData().toString();
    QTableWidget::commitData(editor);
    // Only a committed edit leads to an AfterEdit; an edit closed without a commit gets none.
    committed_ = true;
}

// AfterEdit waits for the event loop: the editor is still being handled here, and a handler that
// yields or shows a box must not run inside that. Tab and Backtab end the edit and move on without
// opening the next cell's editor, whose StartEdit would come before this edit's AfterEdit.
void FlexGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Exchanging clears the flag for the next edit.
    const bool committed = std::exchange(committed_, false);
    afterEditPending_ = afterEditPending_ || committed;
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool moveOn = next || hint == QAbstractItemDelegate::EditPreviousItem;
    // SubmitModelCache in place of EditNextItem or EditPreviousItem keeps the base class from
    // opening the next cell's editor; the current cell is then moved here.
    QTableWidget::closeEditor(editor, moveOn ? QAbstractItemDelegate::SubmitModelCache : hint);
    if (moveOn)
        setCurrentIndex(moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier));
    if (!committed)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, row = editRow_, col = editCol_] {
            afterEditPending_ = false;
            emit AfterEdit(row, col);
        },
        Qt::QueuedConnection);
}

QPointF FlexGrid::TwipsAt(const QWidget &area, const QPoint &pixels) const
{
    // The origin is the top-left of the contents rectangle, inside the frame and at the headers'
    // corner.
    const QPoint at = area.mapTo(this, pixels) - contentsRect().topLeft();
    return QPointF(PixelsToTwips(at.x()), PixelsToTwips(at.y()));
}

int FlexGrid::RowAt(double yTwips) const
{
    // A negative y lies above the cells, over the header when one is shown. For example, with a 30
    // px header, y = -10 gives row 0 and y = -40 gives -1.
    const int y = PixelOf(yTwips) + contentsRect().top() - viewport()->y();
    if (y < 0)
        return fixedRows_ > 0 && y >= -horizontalHeader()->height() ? 0 : -1;
    const int row = rowAt(y);
    return row < 0 ? -1 : row + fixedRows_;
}

int FlexGrid::ColAt(double xTwips) const
{
    const int x = PixelOf(xTwips) + contentsRect().left() - viewport()->x();
    if (x < 0)
        return fixedCols_ > 0 && x >= -verticalHeader()->width() ? 0 : -1;
    const int col = columnAt(x);
    return col < 0 ? -1 : col + fixedCols_;
}

int FlexGrid::ColLeft(int col) const
{
    CheckIndex(col, Cols());
    if (col < fixedCols_)
        return 0;
    // The viewport's offset from the contents is the header's width; the scrolled column position
    // is added to it.
    return PixelsToTwips(viewport()->x() - contentsRect().left() + columnViewportPosition(col - fixedCols_));
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // The signal goes out before the table handles the key, so a handler sees it before the cell
    // moves or an editor opens.
    emit KeyDown(event->key(), event->modifiers());
    QTableWidget::keyPressEvent(event);
}

// The cells' mouse events are told after the table has acted on them.
bool FlexGrid::viewportEvent(QEvent *event)
{
    const bool handled = QTableWidget::viewportEvent(event);
    // Widened columns are refitted whenever the view's width changes.
    if (event->type() == QEvent::Resize)
        FitColumnsToView();
    TellMouse(*viewport(), *event);
    return handled;
}

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == horizontalHeader()->viewport()) {
        const QEvent::Type type = event->type();
        // headerHeld_ marks a drag begun in the fixed row's header, so resizes between press and
        // release count as the user's.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            headerHeld_ = true;
        else if (type == QEvent::MouseButtonRelease)
            headerHeld_ = false;
    }
    if (watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport())
        TellMouse(*static_cast<QWidget *>(watched), *event);
    return QTableWidget::eventFilter(watched, event);
}

void FlexGrid::TellMouse(const QWidget &source, const QEvent &event)
{
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return;
    const auto &mouse = static_cast<const QMouseEvent &>(event);
    const QPointF at = TwipsAt(source, mouse.position().toPoint());
    const double x = at.x();
    const double y = at.y();
    const int shift = ShiftCode(mouse.modifiers());
    if (type == QEvent::MouseMove) {
        emit MouseMove(ButtonCode(mouse.buttons()), shift, x, y);
    } else if (type == QEvent::MouseButtonPress) {
        // HoldRowClick comes before MouseDown, and ReleaseRowClick before MouseUp.
        emit HoldRowClick();
        emit MouseDown(ButtonCode(mouse.button()), shift, x, y);
    } else {
        // One AfterUserResize is emitted per drag, at release, with the grid column; exchanging
        // resets resizedCol_ to -1.
        if (resizedCol_ >= 0)
            emit AfterUserResize(0, std::exchange(resizedCol_, -1));
        emit ReleaseRowClick();
        emit MouseUp(ButtonCode(mouse.button()), shift, x, y);
    }
}

void FlexGrid::UserResizedColumn(int section, int pixels)
{
    if (followingCode_ || !headerHeld_)
        return;
    resizedCol_ = section + fixedCols_;
    // The width is stored as an explicit size, so later ApplyColWidth calls keep it.
    colTwips_[resizedCol_] = PixelsToTwips(pixels);
    textPixels_[resizedCol_] = 0;
}

// Only the left button moves the current cell and selects; the others are told and do nothing
// more.
void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    // Other buttons skip the base class, so the current cell and selection stay put; viewportEvent
    // still tells them.
    if (event->button() == Qt::LeftButton)
        QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QTableWidget::mouseReleaseEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QTableWidget::mouseDoubleClickEvent(event);
}

// Rows grow with the font, the fixed row too.
void FlexGrid::changeEvent(QEvent *event)
{
    // Row minimums come from the line height, which depends on the font, so every row is applied
    // again.
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        for (int row = 0; row < Rows(); ++row)
            ApplyRowHeight(row);
}
