#include "model/ListCellIndex.h"

ListCellIndex::ListCellIndex(const FieldRec &field) : columns(field.Cells.UBoundCols() + 1)
{
    const long long lastRow = field.Cells.UBoundRows();
    unclaimed.reserve(field.Cells.Size());
    for (long long row = 0; row <= lastRow; ++row) {
        for (long long col = 0; col < columns; ++col) {
            const CellRec &cell = field.Cells(row, col);
            if (!cell.IsList && !cell.Address.isEmpty())
                unclaimed[cell.Address].insert(row * columns + col);
        }
    }
}

void ListCellIndex::AddressChanged(long long row, long long col, const QString &oldAddress,
                                   const CellRec &cell)
{
    // A claimed cell is in no set; a cell without an address is never searched for.
    if (cell.IsList || oldAddress == cell.Address)
        return;
    const long long position = row * columns + col;
    if (const auto old = unclaimed.find(oldAddress); old != unclaimed.end())
        old->erase(position);
    if (!cell.Address.isEmpty())
        unclaimed[cell.Address].insert(position);
}

bool ListCellIndex::TakeFirst(std::initializer_list<QString> addresses, long long &row, long long &col)
{
    std::set<long long> *best = nullptr;
    for (const QString &address : addresses) {
        const auto found = unclaimed.find(address);
        if (found == unclaimed.end() || found->empty())
            continue;
        if (best == nullptr || *found->begin() < *best->begin())
            best = &*found;
    }
    if (best == nullptr)
        return false;
    const long long position = *best->begin();
    best->erase(best->begin());
    row = position / columns;
    col = position % columns;
    return true;
}
