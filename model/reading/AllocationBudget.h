#pragma once

// The elements that one reading may allocate in all for the tables a line sizes: block tables,
// configuration columns and the control's register store. Every sizing counts, also one that a
// later line undoes, so that a file that repeats a sizing line ends instead of allocating over and
// over.
class AllocationBudget
{
public:
    explicit AllocationBudget(long long elementLimit) : limit(elementLimit) {}

    long long Limit() const { return limit; }
    // Counts a table of that many elements; throws LineRefused once the reading would have
    // allocated more than the limit.
    void Spend(long long elements);

private:
    long long limit;
    long long spent = 0;
};
