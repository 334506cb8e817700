#pragma once
#include "model/records/CellRecords.h"
#include "model/records/SubscriptOutOfRange.h"
#include <cstdint>
#include <deque>
#include <vector>

// The table of a block: cells (0 to rows, 0 to cols), row 0 the header row, column 0 never used;
// absent until sized, and every access checked. It keeps one ColumnHeaderRec per column and one
// TableCellRec per cell; the cells of column 0 only from the first access that may write one, as
// the tool never does and only a stray line of a file may. A cell's RareCellRec is kept from the
// first access that may write it (a text range or a list read into the cell, a CellRec made of
// it), and reads empty until then.
class CellTable
{
public:
    bool IsAllocated() const { return !headers.empty(); }
    long long UBoundRows() const { return Allocated().lastRow; }
    long long UBoundCols() const { return Allocated().lastCol; }
    // Number of cells, 0 when absent: each costs at most one TableCellRec and one RareCellRec, each
    // column one more ColumnHeaderRec.
    long long Size() const { return IsAllocated() ? (lastRow + 1) * (lastCol + 1) : 0; }

    // Sizes the table anew, every cell empty.
    void Redim(long long lastRowIndex, long long lastColIndex);

    CellRec operator()(long long row, long long col)
    {
        TableCellRec &cell = Cell(row, col);
        return CellRec(cell, Rare(row, col), headers[static_cast<std::size_t>(col)]);
    }
    ConstCellRec operator()(long long row, long long col) const
    {
        const TableCellRec &cell = Cell(row, col);
        return ConstCellRec(cell, Rare(row, col), headers[static_cast<std::size_t>(col)]);
    }
    // The fields of one cell of its own, and the header fields of one column.
    TableCellRec &Cell(long long row, long long col)
    {
        const std::size_t place = CheckedPlace(row, col);
        return col > 0 ? cells[place] : ColumnZero()[place];
    }
    const TableCellRec &Cell(long long row, long long col) const
    {
        const std::size_t place = CheckedPlace(row, col);
        return col > 0 ? cells[place] : columnZero.empty() ? EmptyCell() : columnZero[place];
    }
    // The rare fields of one cell: kept from this access on, or, read only, empty when not kept.
    RareCellRec &Rare(long long row, long long col);
    const RareCellRec &Rare(long long row, long long col) const;
    // The fields of the cells of one row, the row checked once: the reading of a row's entries
    // takes its cells one after another. A column outside 1 to the last one is reached as Cell
    // reaches it, errors included. Valid until the table is sized anew.
    class Row
    {
    public:
        TableCellRec &operator[](long long col) const
        {
            return col > 0 && col <= table.lastCol ? first[col - 1] : table.Cell(row, col);
        }

    private:
        friend class CellTable;
        Row(CellTable &cells, long long rowIndex)
            : table(cells), row(rowIndex),
              first(cells.cells.data() + cells.CheckedRow(rowIndex) * cells.lastCol)
        {
        }
        CellTable &table;
        long long row;
        TableCellRec *first;
    };
    Row CellsOfRow(long long row) { return Row(*this, row); }
    ColumnHeaderRec &Header(long long col) { return headers[CheckedColumn(col)]; }
    const ColumnHeaderRec &Header(long long col) const { return headers[CheckedColumn(col)]; }

    bool operator==(const CellTable &other) const;

private:
    const CellTable &Allocated() const
    {
        if (!IsAllocated())
            throw SubscriptOutOfRange();
        return *this;
    }
    std::size_t CheckedColumn(long long col) const
    {
        Allocated();
        if (col < 0 || col > lastCol)
            throw SubscriptOutOfRange(col, 0, lastCol);
        return static_cast<std::size_t>(col);
    }
    std::size_t CheckedRow(long long row) const
    {
        Allocated();
        if (row < 0 || row > lastRow)
            throw SubscriptOutOfRange(row, 0, lastRow);
        return static_cast<std::size_t>(row);
    }
    // The cell's place among all cells of the table, row by row, column 0 included.
    std::size_t CheckedCell(long long row, long long col) const
    {
        CheckedPlace(row, col);
        return static_cast<std::size_t>(row * (lastCol + 1) + col);
    }
    // The cell's place in `cells`, or in `columnZero` for column 0.
    std::size_t CheckedPlace(long long row, long long col) const
    {
        CheckedRow(row);
        CheckedColumn(col);
        return static_cast<std::size_t>(col == 0 ? row : row * lastCol + col - 1);
    }
    // Column 0, made empty at its first use.
    std::vector<TableCellRec> &ColumnZero();
    static const TableCellRec &EmptyCell();

    std::vector<ColumnHeaderRec> headers; // columns 0 to lastCol
    std::vector<TableCellRec> cells;      // rows 0 to lastRow of columns 1 to lastCol, row by row
    std::vector<TableCellRec> columnZero; // rows 0 to lastRow once one of them is written, else none
    // The rare fields kept, in the order they were first reached: a deque keeps each in its place
    // as more are added, so that the CellRecs made before stay valid.
    std::deque<RareCellRec> rareCells;
    // For every cell (CheckedCell), 0 or 1 + the place of its rare fields in rareCells; none until
    // the first are kept.
    std::vector<std::uint32_t> rarePlaces;
    long long lastRow = 0;
    long long lastCol = 0;
};
