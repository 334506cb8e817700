#pragma once
#include <QTableWidget>

#include <vector>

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
    // The other corner of the selection, which runs from (Row, Col) to (RowSel, ColSel).
    int RowSel() const;
    int ColSel() const;
    void setRowSel(int row);
    void setColSel(int col);
    // The first row below the fixed one that is in view.
    int TopRow() const;

    // The text and colours of the current cell. Colours are words red + 256 x green + 65536 x blue.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString &text) { setTextMatrix(row_, col_, text); }
    void setCellBackColor(quint32 colour);
    void setCellForeColor(quint32 colour);
    quint32 CellBackColor() const;
    quint32 CellForeColor() const;

    // Widths and heights in twips. A width or height that was set reads back exactly as set; a
    // width the user drags reads as the pixels shown. One never set reads as shown. On screen a row
    // is at least what the font needs to show a line of text, the fixed row too. A negative width
    // or height sets the default back.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // Alignment codes: 0 left/top, 3 centre/top, 4 centre/centre, 6 right/top (others read as 0).
    // ColAlignment is that of the column's cells below the fixed row, FixedAlignment that of its
    // cell in the fixed row.
    int ColAlignment(int col) const;
    void setColAlignment(int col, int code);
    int FixedAlignment(int col) const;
    void setFixedAlignment(int col, int code);

    // Shows each column at least as wide as its widest text, title and cells at the grid's font with
    // a cell's padding, for a grid just built, but widens none past the grid's view: as the view
    // changes its width, so do the columns widened, until a width is set or dragged. The widths set
    // read back as set.
    void WidenColumnsToTexts();
    // The widest a column could show, pixels: the view, or the screen while the view is not laid
    // out. A cell's text is measured and drawn only as far as that.
    int WidestView() const;

    // The point size of every cell, the fixed ones included; rows grow when the font needs it.
    double FontSize() const;
    void setFontSize(double points);
    // The selection spans whole rows from now on, marked as brightly while the grid has no focus.
    void setHighLightAlways();
    void Refresh();

    // Cells are edited in place once the grid is editable: a double click, F2 or typing opens the
    // current cell's editor. Each edit starts with no list and no length limit; StartEdit and
    // BeforeEdit set them for the editor that follows. A list "|#data;text|#data;text..." gives a
    // drop-down list of its texts, no list a line edit of at most EditMaxLength characters (0: no
    // limit). While an edit's AfterEdit is yet to be told, no other edit starts; Tab ends an edit and
    // moves on without editing the next cell.
    void setEditable(bool editable);
    QString ComboList() const { return comboList_; }
    void setComboList(const QString &list) { comboList_ = list; }
    int EditMaxLength() const { return editMaxLength_; }
    void setEditMaxLength(int length) { editMaxLength_ = length; }
    // After an edit with a list: the data of the entry chosen, empty when none was.
    QString ComboData() const { return comboData_; }

    // Pointer positions of the mouse signals: twips from the top-left corner of the grid's client
    // area (inside its frame), fixed row included. The position of a point in pixels on the cells'
    // viewport or a header's viewport, and the cell under a position, or -1 beyond the last row or
    // column.
    QPointF TwipsAt(const QWidget &area, const QPoint &pixels) const;
    int RowAt(double yTwips) const;
    int ColAt(double xTwips) const;
    // The left edge of a column in the same twips, as shown, scrolling included.
    int ColLeft(int col) const;

signals:
    // Every key pressed while the grid has the focus, before the grid acts on it.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The current row changed (by the user or by code); the selected cells changed. Changing the
    // row or column count moves the current cell into the grid without telling.
    void RowChange();
    void SelChange();
    // A mouse button went down on the grid, its fixed row included, and, later, up again. On the
    // cells they follow the grid's own handling of the button (the current cell has moved).
    void HoldRowClick();
    void ReleaseRowClick();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 control, 4 alt; X, Y in twips as above.
    // The mouse-up signal follows ReleaseRowClick.
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    // The user dragged the right border of column col to a new width (row is always 0).
    void AfterUserResize(int row, int col);
    // An editor is about to open on cell (row, col); setting Cancel keeps it closed. StartEdit comes
    // first, and BeforeEdit only when StartEdit let the edit go on.
    void StartEdit(int row, int col, bool &Cancel);
    void BeforeEdit(int row, int col, bool &Cancel);
    // The editor of cell (row, col) has closed and left its text in the cell. Told from the event
    // loop once the editor's own handling has ended, so a handler may wait or show a modal box. An
    // edit given up (Escape) is not told.
    void AfterEdit(int row, int col);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void Reshape(int fixedRows, int fixedCols);
    void LabelHeaders();
    QTableWidgetItem *Item(int row, int col) const;
    QTableWidgetItem &DataItem(int row, int col);
    bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    void MoveTo(int row, int col, int rowSel, int colSel);
    void FollowCurrentCell();
    QRect SelectedCells() const;
    void CurrentCellMoved(int row, int col);
    void SelectionChanged();
    void ApplyColWidth(int col);
    void ApplyRowHeight(int row);
    void ApplySizes();
    void FitColumnsToView();
    int CellLineHeight() const;
    int HeaderLineHeight() const;
    QSize HeaderSectionSize(const QString &title) const;
    int WidestTextWidth(int section) const;
    void TellMouse(const QWidget &source, const QEvent &event);
    void UserResizedColumn(int section, int pixels);

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    // Per row and column as set, twips; Unset when never set.
    static constexpr int Unset = -1;
    std::vector<int> rowTwips_;
    std::vector<int> colTwips_;
    // Per column, the pixels its texts asked for when it was widened to them; 0 when it was not.
    std::vector<int> textPixels_;
    std::vector<int> colAlignment_;
    std::vector<int> fixedAlignment_;
    // The grid moves the table's current cell, selection or sizes itself: what the table tells of
    // them is not the user's doing.
    bool followingCode_ = false;
    // A button is down on the column headers: a column resized now is the user's drag, told as the
    // button goes up.
    bool headerHeld_ = false;
    int resizedCol_ = -1;
    // The cell where the fixed row and column meet, which neither header shows.
    QString corner_;
    // The editor of this edit and what it gave back.
    QString comboList_;
    int editMaxLength_ = 0;
    QString comboData_;
    // The cell being edited; its editor's text reached the cell; its AfterEdit is on the way.
    int editRow_ = 0;
    int editCol_ = 0;
    bool committed_ = false;
    bool afterEditPending_ = false;
};
