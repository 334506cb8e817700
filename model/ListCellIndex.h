#pragma once
#include "model/ModelRecords.h"
#include <QHash>
#include <set>

// The cells of one block that a message list may still claim (not yet list cells), by exact
// address and in reading order (row by row, column by column). It keeps each ADDRESS_# line's
// search at a few look-ups however large the block is; the block keys keep it in step with every
// address they write.
class ListCellIndex
{
public:
    // Indexes the table as it stands.
    explicit ListCellIndex(const FieldRec &field);

    // The cell (row, col) had oldAddress and now has the address of cell.
    void AddressChanged(long long row, long long col, const QString &oldAddress, const CellRec &cell);

    // The first unclaimed cell whose address is one of the given texts, taken out of the index;
    // false when there is none.
    bool TakeFirst(std::initializer_list<QString> addresses, long long &row, long long &col);

private:
    long long columns; // columns per row, column 0 included
    QHash<QString, std::set<long long>> unclaimed;
};
