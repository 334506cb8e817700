#pragma once
#include "model/ModelRecords.h"
#include <QHash>
#include <set>
#include <vector>

// The cells of one block that a message list may still claim (not yet list cells), in reading
// order (row by row, column by column), found by the register an ADDRESS_# line names. It keeps
// each line's search at a few look-ups however large the block is; the block keys keep it in step
// with every address they write.
//
// A line for register k claims a cell whose address is exactly k, k/LO or k/HI with k in plain
// decimal; so only cells with an address of that form are indexed, by register and form.
class ListCellIndex
{
public:
    // Indexes the table as it stands.
    explicit ListCellIndex(const FieldRec &field);

    // The cell (row, col) had oldAddress and now has the address of cell.
    void AddressChanged(long long row, long long col, const QString &oldAddress, const CellRec &cell);

    // The first unclaimed cell with the address k, k/LO or k/HI, taken out of the index; false
    // when there is none.
    bool TakeFirst(std::int32_t k, long long &row, long long &col);

private:
    void Add(qint64 key, long long position);
    void Remove(qint64 key, long long position);
    // The first position under the key, or -1.
    long long First(qint64 key) const;

    long long columns; // columns per row, column 0 included
    // By key: the position of its one cell, or, for a key that several cells share, -1 - s with
    // s the entry of `shared` that holds their positions. Most addresses are unique, so most keys
    // need no allocation of their own.
    QHash<qint64, long long> positions;
    std::vector<std::set<long long>> shared;
};
