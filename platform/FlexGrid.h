#pragma once
#include <QTableWidget>

// A grid with the conventions the windows are written against: rows and columns are counted with
// the fixed ones, so that row 0 is the header row and TextMatrix(r, c) is the cell the user sees at
// r, c. A fixed row is the table's column header and a fixed column its row header, so that they
// stay in view while the grid scrolls: at most one of each. The current cell (Row, Col) may lie
// in a fixed row or column, as the windows set it to write a header through it.
class FlexGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);

    int Rows() const { return rowCount() + fixedRows_; }
    int Cols() const { return columnCount() + fixedCols_; }
    // Fewer rows or columns than are fixed take the fixed ones down with them.
    void setRows(int rows);
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // 0 or 1, at most Rows (Cols). A row or column that becomes fixed keeps its texts.
    void setFixedRows(int fixedRows);
    void setFixedCols(int fixedCols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int row);
    void setCol(int col);

signals:
    // Every key pressed while the grid has the focus, before the grid acts on it.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Reshape(int fixedRows, int fixedCols);
    void LabelHeaders();
    QTableWidgetItem *Item(int row, int col) const;
    void FollowCurrentCell();

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    // The cell where the fixed row and column meet, which neither header shows.
    QString corner_;
};
