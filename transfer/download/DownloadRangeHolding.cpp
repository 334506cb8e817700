/*
 * Finds the first download range of one type that encloses a register, scanning the template's
 * ranges from index 0 in order.
 */
#include "transfer/download/DownloadRangeHolding.h"
#include "runtime/NumberReading.h"
#include "values/registers/RegisterNumber.h"

std::optional<DownloadBlockRec> DownloadRangeHolding(const CheckedArray<DownloadBlockRec> &DownloadBlocks,
                                                     std::int16_t BlockType, std::int32_t reg)
{
    if (!DownloadBlocks.IsAllocated())
        return std::nullopt;
    for (long long i = 0; i <= DownloadBlocks.UBound(); ++i) {
        const DownloadBlockRec &range = DownloadBlocks(i);
        if (range.BlockType != BlockType || !IsNumberText(range.StartAddr) || !IsNumberText(range.EndAddr))
            continue;
        const std::optional<std::int32_t> first = RegisterNumber(range.StartAddr);
        const std::optional<std::int32_t> last = RegisterNumber(range.EndAddr);
        // A range written backwards never matches, since no register is both at least its start
        // and at most its end. For example, 120-100 holds nothing, while 100-120 holds 100 and 120
        // themselves.
        if (first && last && *first <= reg && reg <= *last)
            return range;
    }
    return std::nullopt;
}
