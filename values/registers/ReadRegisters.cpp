#include "values/registers/ReadRegisters.h"

void ReadRegisters::Add(std::int32_t first, std::int32_t last)
{
    if (first <= last)
        ranges_.append({first, last});
}

bool ReadRegisters::Holds(std::int32_t reg) const
{
    return HoldsAll(reg, reg);
}

// Ranges may overlap or adjoin: the span is walked from its start through every range that holds
// the next register still to be covered.
bool ReadRegisters::HoldsAll(std::int32_t first, std::int32_t last) const
{
    if (last < first)
        return false;
    std::int64_t next = first;
    bool advanced = true;
    while (next <= last && advanced) {
        advanced = false;
        for (const Range &range : ranges_) {
            if (range.first <= next && next <= range.last) {
                next = std::int64_t(range.last) + 1;
                advanced = true;
            }
        }
    }
    return next > last;
}
