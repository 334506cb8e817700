#pragma once
#include "values/registers/CellAddress.h"
#include <QString>
#include <vector>

// The addresses of one block's data cells, each read once: the online refresh takes every cell at
// every tick, and a cell's address is read again only when its text is no longer the one read, as
// after another document was opened.
class BlockAddresses
{
public:
    // Data cell (r, k) of a block of `cols` columns.
    const CellAddress &Of(int r, int k, int cols, const QString &Address);

private:
    struct ReadAddress {
        QString text;
        CellAddress address;
    };
    std::vector<ReadAddress> cells_;
};
