#pragma once
#include "values/grid/CellColour.h"
#include <QString>

// The settings grid FLX_Settings as the work below the main window sees it: the main window owns the
// widget and is the only one to reach it. Rows count the header row, columns from 0; a data cell of
// the block shown is grid cell (Row, Col - 1) of model cell (Row, Col).
class SettingsGridView
{
public:
    virtual ~SettingsGridView() = default;

    // The block the grid shows: the configuration grid's current row.
    virtual int BlockShown() const = 0;

    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual int FixedRows() const = 0;
    virtual void SetRows(int rows) = 0;
    virtual void SetCols(int cols) = 0;

    virtual QString Text(int row, int col) const = 0;
    virtual void SetText(int row, int col, const QString &text) = 0;
    // The cell takes the colours of the kind; the grid's current cell and selection stay where they
    // stood.
    virtual void SetColour(int row, int col, CellColour kind) = 0;

    // In twips.
    virtual int RowHeight(int row) const = 0;
    virtual void SetRowHeight(int row, int twips) = 0;
    virtual void SetFontSize(double points) = 0;
    // Repaints the grid at once.
    virtual void Refresh() = 0;

    // The editor of the cell being edited: a drop-down list of the entries (none when empty) and
    // the longest text a line edit takes; the entry chosen in the list, as its item data.
    virtual void SetComboList(const QString &entries) = 0;
    virtual void SetEditMaxLength(int length) = 0;
    virtual QString ComboData() const = 0;

    // Whether the grid takes the user's input.
    virtual void SetTakesInput(bool takes) = 0;
    // Column col becomes current and the grid takes the focus.
    virtual void Reselect(int col) = 0;
};
