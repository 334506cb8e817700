#include "platform/FlexGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <stdexcept>

namespace
{

void CheckIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw std::out_of_range("grid row or column out of range");
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row < 0 || col < 0)
            return;
        row_ = row + fixedRows_;
        col_ = col + fixedCols_;
    });
}

void FlexGrid::setRows(int rows)
{
    if (rows < 0)
        throw std::out_of_range("negative row count");
    if (rows < fixedRows_)
        setFixedRows(rows);
    setRowCount(rows - fixedRows_);
    row_ = std::max(0, std::min(row_, rows - 1));
    LabelHeaders();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 0)
        throw std::out_of_range("negative column count");
    if (cols < fixedCols_)
        setFixedCols(cols);
    setColumnCount(cols - fixedCols_);
    col_ = std::max(0, std::min(col_, cols - 1));
    LabelHeaders();
}

void FlexGrid::setFixedRows(int fixedRows)
{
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

// The cells change places between the headers and the table: their texts are kept by their row
// and column.
void FlexGrid::Reshape(int fixedRows, int fixedCols)
{
    if (fixedRows == fixedRows_ && fixedCols == fixedCols_)
        return;
    const int rows = Rows();
    const int cols = Cols();
    const int currentRow = row_;
    const int currentCol = col_;
    QList<QStringList> texts(rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            texts[row].append(TextMatrix(row, col));

    clear();
    corner_.clear();
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
    setRowCount(rows - fixedRows_);
    setColumnCount(cols - fixedCols_);
    horizontalHeader()->setVisible(fixedRows_ > 0);
    verticalHeader()->setVisible(fixedCols_ > 0);
    LabelHeaders();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            setTextMatrix(row, col, texts[row][col]);
    row_ = currentRow;
    col_ = currentCol;
    FollowCurrentCell();
}

// A header section without an item of its own would show its number.
void FlexGrid::LabelHeaders()
{
    if (fixedRows_ > 0)
        for (int col = 0; col < columnCount(); ++col)
            if (!horizontalHeaderItem(col))
                setHorizontalHeaderItem(col, new QTableWidgetItem);
    if (fixedCols_ > 0)
        for (int row = 0; row < rowCount(); ++row)
            if (!verticalHeaderItem(row))
                setVerticalHeaderItem(row, new QTableWidgetItem);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    CheckIndex(row, Rows());
    CheckIndex(col, Cols());
    if (row < fixedRows_ && col < fixedCols_)
        return corner_;
    const QTableWidgetItem *item = Item(row, col);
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
    if (row < fixedRows_)
        return horizontalHeaderItem(col - fixedCols_);
    if (col < fixedCols_)
        return verticalHeaderItem(row - fixedRows_);
    return item(row - fixedRows_, col - fixedCols_);
}

void FlexGrid::setRow(int row)
{
    CheckIndex(row, Rows());
    row_ = row;
    FollowCurrentCell();
}

void FlexGrid::setCol(int col)
{
    CheckIndex(col, Cols());
    col_ = col;
    FollowCurrentCell();
}

// The table marks the current cell only where it has one: outside the fixed row and column.
void FlexGrid::FollowCurrentCell()
{
    if (row_ >= fixedRows_ && col_ >= fixedCols_ && row_ < Rows() && col_ < Cols())
        setCurrentCell(row_ - fixedRows_, col_ - fixedCols_);
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    emit KeyDown(event->key(), event->modifiers());
    QTableWidget::keyPressEvent(event);
}
