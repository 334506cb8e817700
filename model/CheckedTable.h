/*
 * Every accessor, the bounds included, throws SubscriptOutOfRange until the first Redim, and each
 * Redim throws away all earlier contents rather than keeping them.
 */
#pragma once
#include "model/SubscriptOutOfRange.h"
#include <vector>

// A two-dimensional array with bounds (0 to rows, 0 to cols), absent until sized; every access is
// checked. Elements are kept row by row.
template <typename T> class CheckedTable
{
public:
    bool IsAllocated() const { return allocated; }
    long long UBoundRows() const { return Allocated().lastRow; }
    long long UBoundCols() const { return Allocated().lastCol; }
    // Number of elements, 0 when absent.
    long long Size() const { return static_cast<long long>(elements.size()); }

    // Sizes the table anew, every element empty.
    void Redim(long long lastRowIndex, long long lastColIndex)
    {
        // A negative bound is refused with itself as the subscript; a bound of 0 is valid and
        // gives one row or column.
        if (lastRowIndex < 0)
            throw SubscriptOutOfRange(lastRowIndex, 0, lastRowIndex);
        if (lastColIndex < 0)
            throw SubscriptOutOfRange(lastColIndex, 0, lastColIndex);
        lastRow = lastRowIndex;
        lastCol = lastColIndex;
        elements.clear();
        // E.g. Redim(2, 3) gives 3 × 4 = 12 elements.
        elements.resize(static_cast<std::size_t>((lastRow + 1) * (lastCol + 1)));
        allocated = true;
    }

    T &operator()(long long row, long long col) { return elements[Checked(row, col)]; }
    const T &operator()(long long row, long long col) const { return elements[Checked(row, col)]; }

    // Compares the elements, both bounds and the allocated flag.
    bool operator==(const CheckedTable &) const = default;

private:
    const CheckedTable &Allocated() const
    {
        if (!allocated)
            throw SubscriptOutOfRange();
        return *this;
    }
    std::size_t Checked(long long row, long long col) const
    {
        Allocated();
        if (row < 0 || row > lastRow)
            throw SubscriptOutOfRange(row, 0, lastRow);
        if (col < 0 || col > lastCol)
            throw SubscriptOutOfRange(col, 0, lastCol);
        // Row by row: cell (1, 2) of a table with lastCol 3 is element 1 × 4 + 2 = 6.
        return static_cast<std::size_t>(row * (lastCol + 1) + col);
    }

    std::vector<T> elements;
    long long lastRow = 0;
    long long lastCol = 0;
    bool allocated = false;
};
