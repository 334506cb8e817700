/*
 * Builds the register write for a text cell. It first checks the cell's address range, then writes
 * either the cell's own registers or, on K7290 with a download range holding the start, the whole
 * range.
 */
#include "transfer/download/AsciiBlockWrite.h"
#include "model/scanning/Blanks.h"
#include "transfer/download/DownloadRangeHolding.h"
#include "transfer/download/DownloadRangeWrite.h"
#include "transfer/download/RegisterSpanFault.h"
#include "transfer/download/TextRegisterValues.h"
#include "values/registers/RegisterNumber.h"

RegisterWrite AsciiBlockWrite(const QString &text, const ConstCellRec &cell, bool k7290,
                              const CheckedArray<DownloadBlockRec> &DownloadBlocks,
                              const FreshRegisters &fresh)
{
    const QString name = QStringLiteral("The text range %1-%2").arg(cell.Address, cell.EndAddress);
    // A blank end address is refused before parsing, so the message names the missing end rather
    // than a bad number.
    if (TrimBlanks(cell.EndAddress).isEmpty())
        return RegisterWrite::RefusedFor(name + QStringLiteral(" has no end address"));
    const std::optional<std::int32_t> first = RegisterNumber(cell.Address);
    const std::optional<std::int32_t> last = RegisterNumber(cell.EndAddress);
    if (!first || !last)
        return RegisterWrite::RefusedFor(name + QStringLiteral(" is not a run of register numbers"));
    if (const std::optional<QString> fault = RegisterSpanFault(*first, *last))
        return RegisterWrite::RefusedFor(name + QLatin1Char(' ') + *fault);
    // Inclusive count: 40001 to 40004 gives 4 registers.
    const qsizetype ownCount = *last - *first + 1;
    const std::optional<DownloadBlockRec> range =
        k7290 ? DownloadRangeHolding(DownloadBlocks, 2, *first) : std::nullopt;
    if (!range)
        return RegisterWrite{*first, TextRegisterValues(text, ownCount), {}};
    // A K7290 pair of texts reaches over the neighbour's registers after the cell's own.
    const qsizetype count = std::max(ownCount, (text.size() + 1) / 2);
    return DownloadRangeWrite(*range, *first, TextRegisterValues(text, count), fresh);
}
