/*
 * Returns the first rule a register span breaks, as a phrase, or none.
 */
#include "transfer/download/RegisterSpanFault.h"
#include "model/reading/ReaderLimits.h"

std::optional<QString> RegisterSpanFault(std::int32_t first, std::int32_t last)
{
    if (last < first)
        return QStringLiteral("ends before it starts");
    // Counted in 64 bits, so first = INT32_MIN and last = INT32_MAX count 4294967296 instead of
    // overflowing.
    if (std::int64_t(last) - first + 1 > MaxRegistersDownloaded)
        return QStringLiteral("spans more than the %1 registers one write carries")
            .arg(MaxRegistersDownloaded);
    return std::nullopt;
}
