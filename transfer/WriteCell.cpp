/*
 * Locates a live write's cell in the settings grid and colours it, leaving the user's current cell
 * and selection where they stood.
 */
#include "transfer/WriteCell.h"

#include "model/valuetexts/ColorFromName.h"
#include "platform/FlexGrid.h"

bool WriteCell::Shown() const
{
    // The configuration grid's current row must be the cell's block, and the cell must lie below
    // the settings grid's fixed rows and within its rows and columns.
    return FLX_Configuration.Row() == Field && Row >= FLX_Settings.FixedRows() && Row < FLX_Settings.Rows() &&
           Col >= 0 && Col < FLX_Settings.Cols();
}

void WriteCell::Colour(const QString &background, const QString &text) const
{
    if (!Shown())
        return;
    const int row = FLX_Settings.Row();
    const int col = FLX_Settings.Col();
    const int rowSel = FLX_Settings.RowSel();
    const int colSel = FLX_Settings.ColSel();
    // The colour calls act on the current cell, so the cell is made current for them. Afterwards
    // row, column and then the selection ends are put back.
    FLX_Settings.setRow(Row);
    FLX_Settings.setCol(Col);
    FLX_Settings.setCellBackColor(static_cast<quint32>(FUN_Color_From_Name(background)));
    FLX_Settings.setCellForeColor(static_cast<quint32>(FUN_Color_From_Name(text)));
    FLX_Settings.setRow(row);
    FLX_Settings.setCol(col);
    FLX_Settings.setRowSel(rowSel);
    FLX_Settings.setColSel(colSel);
}
