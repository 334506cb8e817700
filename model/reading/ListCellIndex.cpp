/*
 * Maps register numbers to the table positions of the cells whose addresses name them, in an
 * open-addressed hash with linear probing. ListRegisterOf turns an address into its register. Add
 * and Remove keep each register's single position, or its shared set, current as addresses change,
 * and TakeFirst hands out and removes the lowest one. A position is row * columns + col, so a
 * set's order is reading order.
 */
#include "model/reading/ListCellIndex.h"
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace
{

// Room for this many registers at first: a block's registers, or the most a huge block needs
// before it has grown a few times.
constexpr long long MaxReserved = 65536;

// Mixes the bits by a multiply and a fold of the high half, then masks; bucketCount must be a
// power of two for the mask to pick a bucket.
std::size_t Home(std::int32_t registerNumber, std::size_t bucketCount)
{
    std::uint32_t mixed = static_cast<std::uint32_t>(registerNumber) * 0x9E3779B1u;
    mixed ^= mixed >> 15;
    return mixed & (bucketCount - 1);
}

} // namespace

std::optional<std::int32_t> ListRegisterOf(QStringView address)
{
    const char16_t *digit = address.utf16();
    const char16_t *end = digit + address.size();
    // A trailing "/LO" or "/HI" is cut before the digits are read, so "40012/HI" yields 40012; any
    // other suffix leaves a non-digit and gives none.
    if (end - digit >= 3 && end[-3] == u'/' &&
        ((end[-2] == u'L' && end[-1] == u'O') || (end[-2] == u'H' && end[-1] == u'I')))
        end -= 3;
    const bool negative = digit < end && *digit == u'-';
    digit += negative ? 1 : 0;
    const qsizetype count = end - digit;
    // Plain decimal: no leading zero, and no "-0".
    if (count == 0 || count > 10 || (*digit == u'0' && (count > 1 || negative)))
        return std::nullopt;
    long long value = 0;
    for (; digit < end; ++digit) {
        if (*digit < u'0' || *digit > u'9')
            return std::nullopt;
        value = value * 10 + (*digit - u'0');
    }
    // At most ten digits were read, so value cannot overflow a long long; a value past the int32
    // range, such as 9999999999, gives none.
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

ListCellIndex::ListCellIndex(long long columnsPerRow, long long cells) : columns(columnsPerRow)
{
    // Keeps doubling from 16 to a power of two at least twice the capped cell count: 900 cells
    // give 2048 buckets, and 0 cells leave 16.
    while (firstBucketCount < 2 * static_cast<std::size_t>(std::min(cells, MaxReserved)))
        firstBucketCount *= 2;
}

ListCellIndex::ListCellIndex(const CellTable &cells) : ListCellIndex(cells.UBoundCols() + 1, cells.Size())
{
    const long long lastRow = cells.UBoundRows();
    for (long long row = 0; row <= lastRow; ++row) {
        for (long long col = 0; col < columns; ++col) {
            const TableCellRec &cell = cells.Cell(row, col);
            if (!cell.IsList && !cell.Address.isEmpty())
                Add(ListRegisterOf(cell.Address), row * columns + col);
        }
    }
}

ListCellIndex::Bucket *ListCellIndex::BucketOf(std::int32_t registerNumber, bool make)
{
    // Made at the first address, while the block's lines are read: made with the table, the
    // buckets of all blocks would have left the cache before their lines come.
    if (buckets.empty()) {
        if (!make)
            return nullptr;
        buckets.resize(firstBucketCount);
    }
    // An Unused bucket always ends the probe, since at most half the buckets are ever used.
    for (std::size_t i = Home(registerNumber, buckets.size());; i = (i + 1) & (buckets.size() - 1)) {
        Bucket &bucket = buckets[i];
        if (bucket.cells != Unused && bucket.registerNumber == registerNumber)
            return &bucket;
        if (bucket.cells == Unused) {
            if (!make)
                return nullptr;
            // With 16 buckets and 8 used, a ninth register makes 18 > 16, so the table doubles to
            // 32. The search is then redone, because each home bucket depends on the size.
            if (2 * (usedBuckets + 1) > buckets.size()) {
                Grow();
                return BucketOf(registerNumber, true);
            }
            ++usedBuckets;
            bucket = Bucket{registerNumber, NoCell};
            return &bucket;
        }
    }
}

void ListCellIndex::Grow()
{
    std::vector<Bucket> old = std::exchange(buckets, std::vector<Bucket>(2 * buckets.size()));
    for (const Bucket &bucket : old) {
        if (bucket.cells == Unused)
            continue;
        std::size_t i = Home(bucket.registerNumber, buckets.size());
        while (buckets[i].cells != Unused)
            i = (i + 1) & (buckets.size() - 1);
        buckets[i] = bucket;
    }
}

void ListCellIndex::Add(std::optional<std::int32_t> registerNumber, long long position)
{
    if (!registerNumber)
        return;
    std::int32_t &cells = BucketOf(*registerNumber, true)->cells;
    const auto cell = static_cast<std::int32_t>(position);
    // A second cell turns the single position into a set. A register at 21 that gains 30 pushes
    // {21, 30} as set 0 and stores -2; the next register to share gets -3 for set 1, and later
    // cells join their set.
    if (cells == NoCell) {
        cells = cell;
    } else if (cells >= 0) {
        shared.push_back({cells, cell});
        cells = FirstShared - static_cast<std::int32_t>(shared.size() - 1);
    } else {
        shared[static_cast<std::size_t>(FirstShared - cells)].insert(cell);
    }
}

void ListCellIndex::Remove(std::optional<std::int32_t> registerNumber, long long position)
{
    Bucket *bucket = registerNumber ? BucketOf(*registerNumber, false) : nullptr;
    if (bucket == nullptr)
        return;
    // A shared register keeps its set even when it is emptied; a single position is cleared only
    // if it is this cell's.
    if (bucket->cells <= FirstShared)
        shared[static_cast<std::size_t>(FirstShared - bucket->cells)].erase(position);
    else if (bucket->cells == position)
        bucket->cells = NoCell;
}

void ListCellIndex::AddressChanged(long long row, long long col, const TableCellRec &cell,
                                   QStringView oldAddress)
{
    if (cell.IsList)
        return;
    const long long position = row * columns + col;
    // Most cells get their address once: an empty one names no register and needs no reading.
    if (!oldAddress.isEmpty()) {
        if (oldAddress == cell.Address)
            return;
        Remove(ListRegisterOf(oldAddress), position);
    }
    Add(ListRegisterOf(cell.Address), position);
}

bool ListCellIndex::TakeFirst(std::int32_t k, long long &row, long long &col)
{
    Bucket *bucket = BucketOf(k, false);
    if (bucket == nullptr || bucket->cells == NoCell)
        return false;
    long long position = bucket->cells;
    if (position <= FirstShared) {
        std::set<std::int32_t> &cells = shared[static_cast<std::size_t>(FirstShared - position)];
        if (cells.empty())
            return false;
        // The smallest position in the set is the first in reading order; an emptied set reads as
        // no cell.
        position = *cells.begin();
        cells.erase(cells.begin());
    } else {
        bucket->cells = NoCell;
    }
    // With 9 columns per row, position 21 gives row 2, column 3.
    row = position / columns;
    col = position % columns;
    return true;
}
