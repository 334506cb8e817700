/*
 * Caches, for each data cell, the parsed address and whether it is polled, keyed on the fields
 * that decide them.
 */
#include "values/grid/BlockAddresses.h"
#include "values/registers/PolledRegisters.h"

const RefreshedAddress &BlockAddresses::Of(int r, int k, int cols, const ConstCellRec &cell,
                                           const ReadRegisters &polled)
{
    // Cells are kept row by row: in a block of 4 columns, cell (2, 3) sits at place 1*4 + 2 = 6,
    // and the vector grows on demand.
    const std::size_t place = static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(cols) + (k - 1);
    if (place >= cells_.size())
        cells_.resize(place + 1);
    Entry &entry = cells_[place];
    // Empty fields read as no register, which is also what an entry never read holds.
    if (entry.Address != cell.Address || entry.EndAddress != cell.EndAddress ||
        entry.IsAscii != cell.IsAscii) {
        entry.Address = cell.Address;
        entry.EndAddress = cell.EndAddress;
        entry.IsAscii = cell.IsAscii;
        entry.refreshed.address = CellAddressOf(cell.Address);
        entry.refreshed.polled = CellPolled(cell, polled);
    }
    return entry.refreshed;
}
