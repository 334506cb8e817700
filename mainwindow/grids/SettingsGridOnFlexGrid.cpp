/*
 * Adapts the two FlexGrids to the SettingsGridView interface. Most methods forward one call to
 * FLX_Settings, and BlockShown reads FLX_Configuration's current row instead. SetColour is the one
 * method with its own steps: it moves the current cell to the target and then puts the current
 * cell and the selection back as they were. Colours are looked up from Declara_ at each call, so a
 * change to the document's colour names shows at the next colouring.
 */
#include "mainwindow/grids/SettingsGridOnFlexGrid.h"

#include "platform/FlexGrid.h"

SettingsGridOnFlexGrid::SettingsGridOnFlexGrid(FlexGrid &FLX_Settings, const FlexGrid &FLX_Configuration,
                                               const Declara_Quorvex &Declara)
    : FLX_Settings_(FLX_Settings), FLX_Configuration_(FLX_Configuration), Declara_(Declara)
{
}

int SettingsGridOnFlexGrid::BlockShown() const
{
    // The block number is the configuration grid's current row as it stands, with no check against
    // the model.
    return FLX_Configuration_.Row();
}

int SettingsGridOnFlexGrid::Rows() const
{
    return FLX_Settings_.Rows();
}

int SettingsGridOnFlexGrid::Cols() const
{
    return FLX_Settings_.Cols();
}

int SettingsGridOnFlexGrid::FixedRows() const
{
    return FLX_Settings_.FixedRows();
}

void SettingsGridOnFlexGrid::SetRows(int rows)
{
    FLX_Settings_.setRows(rows);
}

void SettingsGridOnFlexGrid::SetCols(int cols)
{
    FLX_Settings_.setCols(cols);
}

QString SettingsGridOnFlexGrid::Text(int row, int col) const
{
    return FLX_Settings_.TextMatrix(row, col);
}

void SettingsGridOnFlexGrid::SetText(int row, int col, const QString &text)
{
    FLX_Settings_.setTextMatrix(row, col, text);
}

// The grid colours its current cell only, so the cell becomes current for the while.
void SettingsGridOnFlexGrid::SetColour(int row, int col, CellColour kind)
{
    const CellColours colours = ColoursOf(Declara_, kind);
    const int currentRow = FLX_Settings_.Row();
    const int currentCol = FLX_Settings_.Col();
    // The selection ends are saved apart from Row and Col and restored last, so moving the current
    // cell back cannot overwrite them.
    const int rowSel = FLX_Settings_.RowSel();
    const int colSel = FLX_Settings_.ColSel();
    FLX_Settings_.setRow(row);
    FLX_Settings_.setCol(col);
    FLX_Settings_.setCellBackColor(colours.background);
    FLX_Settings_.setCellForeColor(colours.text);
    FLX_Settings_.setRow(currentRow);
    FLX_Settings_.setCol(currentCol);
    FLX_Settings_.setRowSel(rowSel);
    FLX_Settings_.setColSel(colSel);
}

int SettingsGridOnFlexGrid::RowHeight(int row) const
{
    return FLX_Settings_.RowHeight(row);
}

void SettingsGridOnFlexGrid::SetRowHeight(int row, int twips)
{
    FLX_Settings_.setRowHeight(row, twips);
}

void SettingsGridOnFlexGrid::SetFontSize(double points)
{
    FLX_Settings_.setFontSize(points);
}

void SettingsGridOnFlexGrid::Refresh()
{
    FLX_Settings_.Refresh();
}

void SettingsGridOnFlexGrid::SetComboList(const QString &entries)
{
    FLX_Settings_.setComboList(entries);
}

void SettingsGridOnFlexGrid::SetEditMaxLength(int length)
{
    FLX_Settings_.setEditMaxLength(length);
}

QString SettingsGridOnFlexGrid::ComboData() const
{
    return FLX_Settings_.ComboData();
}

void SettingsGridOnFlexGrid::SetTakesInput(bool takes)
{
    // The enabled state stands for taking input: a disabled widget receives neither clicks nor
    // keys.
    FLX_Settings_.setEnabled(takes);
}

void SettingsGridOnFlexGrid::Reselect(int col)
{
    // Focus goes back to the grid after the column moves, so typing goes on in it.
    FLX_Settings_.setCol(col);
    FLX_Settings_.setFocus();
}
