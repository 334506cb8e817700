/*
 * Indexes the non-list cells of one block by the register address they hold, so that each
 * ADDRESS_# line can claim the earliest cell, in row-by-row order, that names its register. A cell
 * is kept as its position row × columns + col. A key held by one cell maps straight to that
 * position; once a second cell shares it, the map holds -(slot + 1) into shared, a sorted set of
 * positions, and keeps that slot even after the set empties.
 */
#include "model/ListCellIndex.h"
#include <limits>

namespace
{

enum AddressForm : qint64 { Whole = 0, LowByte = 1, HighByte = 2 };

// Keys are never negative, so -1 can stand for an address that no line names.
qint64 KeyOfRegister(std::int32_t registerNumber, AddressForm form)
{
    // Subtracting the int32 minimum makes every register non-negative, and × 4 leaves room for the
    // three forms, so each register and form gets its own key; register 0 as "/LO" is 2147483648 ×
    // 4 + 1.
    return (qint64(registerNumber) - std::numeric_limits<std::int32_t>::min()) * 4 + form;
}

// The key of an address written as a register in plain decimal (as the ADDRESS_# lines name it:
// no blanks, no leading zeros), alone or with "/LO" or "/HI"; -1 for any other address.
qint64 KeyOfAddress(const QString &address)
{
    QStringView number(address);
    AddressForm form = Whole;
    if (number.endsWith(QLatin1String("/LO"))) {
        form = LowByte;
        number.chop(3);
    } else if (number.endsWith(QLatin1String("/HI"))) {
        form = HighByte;
        number.chop(3);
    }
    const bool negative = number.startsWith(QLatin1Char('-'));
    const QStringView digits = negative ? number.mid(1) : number;
    // "40001/HI" gives register 40001 in its high byte; "007", "-0" and more than ten digits give
    // -1, and the ten-digit limit keeps value far inside qint64.
    if (digits.isEmpty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == QLatin1Char('0')) ||
        (negative && digits == QLatin1String("0")))
        return -1;
    qint64 value = 0;
    for (const QChar digit : digits) {
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
            return -1;
        value = value * 10 + (digit.unicode() - '0');
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return -1;
    return KeyOfRegister(static_cast<std::int32_t>(value), form);
}

} // namespace

ListCellIndex::ListCellIndex(const FieldRec &field) : columns(field.Cells.UBoundCols() + 1)
{
    const long long lastRow = field.Cells.UBoundRows();
    positions.reserve(field.Cells.Size());
    for (long long row = 0; row <= lastRow; ++row) {
        for (long long col = 0; col < columns; ++col) {
            const CellRec &cell = field.Cells(row, col);
            if (!cell.IsList)
                Add(KeyOfAddress(cell.Address), row * columns + col);
        }
    }
}

void ListCellIndex::Add(qint64 key, long long position)
{
    if (key < 0)
        return;
    const auto found = positions.find(key);
    if (found == positions.end()) {
        positions.insert(key, position);
    } else if (*found >= 0) {
        shared.push_back({*found, position});
        *found = -static_cast<long long>(shared.size());
    } else {
        shared[static_cast<std::size_t>(-*found - 1)].insert(position);
    }
}

void ListCellIndex::Remove(qint64 key, long long position)
{
    if (key < 0)
        return;
    const auto found = positions.find(key);
    if (found == positions.end())
        return;
    if (*found < 0)
        shared[static_cast<std::size_t>(-*found - 1)].erase(position);
    else if (*found == position)
        positions.erase(found);
}

long long ListCellIndex::First(qint64 key) const
{
    const auto found = positions.constFind(key);
    if (found == positions.constEnd())
        return -1;
    if (*found >= 0)
        return *found;
    const std::set<long long> &cells = shared[static_cast<std::size_t>(-*found - 1)];
    return cells.empty() ? -1 : *cells.begin();
}

void ListCellIndex::AddressChanged(long long row, long long col, const QString &oldAddress,
                                   const CellRec &cell)
{
    // A claimed cell is in the index no more.
    if (cell.IsList || oldAddress == cell.Address)
        return;
    const long long position = row * columns + col;
    Remove(KeyOfAddress(oldAddress), position);
    Add(KeyOfAddress(cell.Address), position);
}

bool ListCellIndex::TakeFirst(std::int32_t k, long long &row, long long &col)
{
    long long best = -1;
    qint64 bestKey = -1;
    for (const AddressForm form : {LowByte, HighByte, Whole}) {
        const qint64 key = KeyOfRegister(k, form);
        const long long position = First(key);
        // The smallest position among the "/LO", "/HI" and plain forms wins; e.g. with 5 columns,
        // "5" at position 3 beats "5/HI" at position 7, giving row 0, column 3.
        if (position >= 0 && (best < 0 || position < best)) {
            best = position;
            bestKey = key;
        }
    }
    if (best < 0)
        return false;
    Remove(bestKey, best);
    row = best / columns;
    col = best % columns;
    return true;
}
