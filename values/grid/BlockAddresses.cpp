#include "values/grid/BlockAddresses.h"

const CellAddress &BlockAddresses::Of(int r, int k, int cols, const QString &Address)
{
    const std::size_t place = static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(cols) + (k - 1);
    if (place >= cells_.size())
        cells_.resize(place + 1);
    ReadAddress &read = cells_[place];
    // An empty text reads as no register, which is also what an address never read holds.
    if (read.text != Address) {
        read.text = Address;
        read.address = CellAddressOf(Address);
    }
    return read.address;
}
