#pragma once
#include "model/records/CellTable.h"
#include <QStringView>
#include <limits>
#include <optional>
#include <set>
#include <vector>

// The register for which a message list claims a cell with this address: the register in plain
// decimal (as the ADDRESS_# lines name it: no blanks, no leading zeros), alone or with "/LO" or
// "/HI"; none for any other address.
std::optional<std::int32_t> ListRegisterOf(QStringView address);

// The cells of one block that a message list may still claim (not yet list cells), in reading
// order (row by row, column by column), keyed by the register their address names. It keeps each
// line's search at one look-up however large the block is; the block keys keep it in step with
// every address they write, so each address is read for its register once, as it is written.
class ListCellIndex
{
public:
    // The index of a table of cells without addresses, as a table is when sized.
    ListCellIndex(long long columnsPerRow, long long cells);
    // Indexes the table as it stands.
    explicit ListCellIndex(const CellTable &cells);

    // The cell (row, col) had oldAddress and now has the address it holds; a list cell is in the
    // index no more and is passed over.
    void AddressChanged(long long row, long long col, const TableCellRec &cell, QStringView oldAddress);

    // The first unclaimed cell with the address k, k/LO or k/HI, taken out of the index; false
    // when there is none.
    bool TakeFirst(std::int32_t k, long long &row, long long &col);

private:
    // A register and its unclaimed cells: NoCell, the position of its one cell, or, for a register
    // that several cells share, FirstShared - s with s the entry of `shared` that holds their
    // positions. Most registers have one cell, so most need no allocation of their own. Positions
    // fit in 32 bits: a table has at most 32768 x 32768 cells.
    struct Bucket {
        std::int32_t registerNumber = 0;
        std::int32_t cells = Unused;
    };
    static constexpr std::int32_t Unused = std::numeric_limits<std::int32_t>::min(); // no register
    static constexpr std::int32_t NoCell = -1;
    static constexpr std::int32_t FirstShared = -2;

    void Add(std::optional<std::int32_t> registerNumber, long long position);
    void Remove(std::optional<std::int32_t> registerNumber, long long position);
    // The bucket of the register; a new one when `make`, else null when it has none.
    Bucket *BucketOf(std::int32_t registerNumber, bool make);
    void Grow();

    long long columns; // columns per row, column 0 included
    // Open addressing over a power of two of buckets, at most half of them used. A register keeps
    // its bucket once it has one, so that no search ever has to step over a removed one.
    std::vector<Bucket> buckets; // none until the first register
    std::size_t firstBucketCount = 16;
    std::size_t usedBuckets = 0;
    std::vector<std::set<std::int32_t>> shared;
};
