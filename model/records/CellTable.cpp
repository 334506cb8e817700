#include "model/records/CellTable.h"

void CellTable::Redim(long long lastRowIndex, long long lastColIndex)
{
    if (lastRowIndex < 0)
        throw SubscriptOutOfRange(lastRowIndex, 0, lastRowIndex);
    if (lastColIndex < 0)
        throw SubscriptOutOfRange(lastColIndex, 0, lastColIndex);
    lastRow = lastRowIndex;
    lastCol = lastColIndex;
    // New vectors, not resized ones, so that a smaller table gives the memory of a larger one back.
    headers = std::vector<ColumnHeaderRec>(static_cast<std::size_t>(lastCol + 1));
    cells = std::vector<DataCellRec>(static_cast<std::size_t>((lastRow + 1) * lastCol));
    columnZero = std::vector<DataCellRec>();
}

std::vector<DataCellRec> &CellTable::ColumnZero()
{
    if (columnZero.empty())
        columnZero.resize(static_cast<std::size_t>(lastRow + 1));
    return columnZero;
}

const DataCellRec &CellTable::EmptyCell()
{
    static const DataCellRec empty;
    return empty;
}

bool CellTable::operator==(const CellTable &other) const
{
    if (lastRow != other.lastRow || lastCol != other.lastCol || headers != other.headers ||
        cells != other.cells)
        return false;
    // Column 0 not yet kept is as good as kept empty.
    for (long long row = 0; IsAllocated() && row <= lastRow; ++row) {
        if (Cell(row, 0) != other.Cell(row, 0))
            return false;
    }
    return true;
}
