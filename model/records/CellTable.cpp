/*
 * Sizes a block's table and keeps its column 0 and rare fields only once they are first reached;
 * equality treats storage not yet made as empty.
 */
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
    // Column 0 is left out of cells: lastRow 2 and lastCol 4 keep 3 x 4 = 12 cells here, and
    // column 0 goes in columnZero once written.
    cells = std::vector<TableCellRec>(static_cast<std::size_t>((lastRow + 1) * lastCol));
    columnZero = std::vector<TableCellRec>();
    rareCells = std::deque<RareCellRec>();
    rarePlaces = std::vector<std::uint32_t>();
}

RareCellRec &CellTable::Rare(long long row, long long col)
{
    const std::size_t cell = CheckedCell(row, col);
    // The place index covers every cell, column 0 included, and is made at the first writable
    // access. A stored place is 1 + the deque index, so 0 means none kept.
    if (rarePlaces.empty())
        rarePlaces.resize(static_cast<std::size_t>(Size()));
    std::uint32_t &place = rarePlaces[cell];
    if (place == 0) {
        rareCells.emplace_back();
        place = static_cast<std::uint32_t>(rareCells.size());
    }
    return rareCells[place - 1];
}

const RareCellRec &CellTable::Rare(long long row, long long col) const
{
    static const RareCellRec empty;
    const std::size_t cell = CheckedCell(row, col);
    // Reading never creates storage: with no index, or a place of 0, the shared empty record is
    // returned.
    const std::uint32_t place = rarePlaces.empty() ? 0 : rarePlaces[cell];
    return place == 0 ? empty : rareCells[place - 1];
}

std::vector<TableCellRec> &CellTable::ColumnZero()
{
    if (columnZero.empty())
        columnZero.resize(static_cast<std::size_t>(lastRow + 1));
    return columnZero;
}

const TableCellRec &CellTable::EmptyCell()
{
    static const TableCellRec empty;
    return empty;
}

bool CellTable::operator==(const CellTable &other) const
{
    if (lastRow != other.lastRow || lastCol != other.lastCol || headers != other.headers ||
        cells != other.cells)
        return false;
    // Column 0 and rare fields not yet kept are as good as kept empty.
    for (long long row = 0; IsAllocated() && row <= lastRow; ++row) {
        if (Cell(row, 0) != other.Cell(row, 0))
            return false;
        for (long long col = 0; col <= lastCol; ++col) {
            if (Rare(row, col) != other.Rare(row, col))
                return false;
        }
    }
    return true;
}
