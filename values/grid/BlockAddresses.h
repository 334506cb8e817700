#pragma once
#include "model/records/CellRecords.h"
#include "values/registers/CellAddress.h"
#include "values/registers/ReadRegisters.h"
#include <QString>
#include <vector>

// What the online refresh reads of a data cell's address.
struct RefreshedAddress {
    CellAddress address;
    // Every register behind the cell lies in a block that the control polls: only then does the
    // store hold what the controller says of it.
    bool polled = false;
};

// The addresses of one block's data cells, each read and looked up once: the online refresh takes
// every cell at every tick, and a cell's address is read again only when its registers are no
// longer the ones read, as after another document was opened. The lookup holds for one set of
// polled registers: when that changes, the refresh starts with new BlockAddresses.
class BlockAddresses
{
public:
    // Data cell (r, k) of a block of `cols` columns.
    const RefreshedAddress &Of(int r, int k, int cols, const ConstCellRec &cell, const ReadRegisters &polled);

private:
    // The fields of the cell that were read, and what they gave.
    struct Entry {
        QString Address;
        QString EndAddress;
        bool IsAscii = false;
        RefreshedAddress refreshed;
    };
    std::vector<Entry> cells_;
};
