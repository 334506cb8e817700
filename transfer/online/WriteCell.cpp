/*
 * Cells are coloured only while the grid shows their block and lie past its fixed rows.
 */
#include "transfer/online/WriteCell.h"

bool WriteCell::Shown() const
{
    return grid.BlockShown() == Field && Row >= grid.FixedRows() && Row < grid.Rows() && Col >= 0 &&
           Col < grid.Cols();
}

void WriteCell::Colour(CellColour kind) const
{
    if (Shown())
        grid.SetColour(Row, Col, kind);
}
