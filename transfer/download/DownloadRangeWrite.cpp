/*
 * Builds the write of a whole download range. Each register from the range's start to its end
 * takes the replacement value at its offset from `first`, or else the value read from the
 * controller in this download.
 */
#include "transfer/download/DownloadRangeWrite.h"
#include "transfer/download/RegisterSpanFault.h"
#include "values/registers/RegisterNumber.h"

RegisterWrite DownloadRangeWrite(const DownloadBlockRec &range, std::int32_t first,
                                 const QList<std::int32_t> &values, const FreshRegisters &fresh)
{
    const QString name = QStringLiteral("The download range %1-%2").arg(range.StartAddr, range.EndAddr);
    const std::optional<std::int32_t> start = RegisterNumber(range.StartAddr);
    const std::optional<std::int32_t> end = RegisterNumber(range.EndAddr);
    if (!start || !end)
        return RegisterWrite::RefusedFor(name + QStringLiteral(" is not a run of register numbers"));
    if (const std::optional<QString> fault = RegisterSpanFault(*start, *end))
        return RegisterWrite::RefusedFor(name + QLatin1Char(' ') + *fault);
    RegisterWrite write{*start, {}, {}};
    // A 64-bit counter cannot overflow when the range ends at the largest 32-bit register number.
    for (std::int64_t reg = *start; reg <= *end; ++reg) {
        // Example: range 100-103 with first 102 and values {7}. Registers 100, 101 and 103 take
        // their read values and 102 takes 7. A second value would fall past 103 and be dropped.
        const std::int64_t replaced = reg - first;
        if (replaced >= 0 && replaced < values.size()) {
            write.values.append(values[replaced]);
            continue;
        }
        const std::optional<std::int32_t> kept = fresh.Value(static_cast<std::int32_t>(reg));
        if (!kept)
            return RegisterWrite::RefusedFor(
                QStringLiteral("Register %1 of the download range %2-%3 was not read from the controller")
                    .arg(reg)
                    .arg(range.StartAddr, range.EndAddr));
        write.values.append(*kept);
    }
    return write;
}
