/*
 * Lists the download's data cells block by block, then column by column, then row by row. Blocks
 * whose cell table is unallocated are skipped, and so are columns whose header is not modifiable.
 */
#include "transfer/download/DownloadCells.h"

#include "model/records/Declara_Quorvex.h"

#include <algorithm>

QList<DownloadCell> DownloadCells(const Declara_Quorvex &Declara, std::int32_t blockCount)
{
    QList<DownloadCell> cells;
    // The count is clamped to the model's blocks. A blockCount of 0 or less gives an empty list.
    const std::int32_t lastBlock =
        std::int32_t(std::min<long long>(blockCount, Declara.Model.Fields.UBound()));
    for (std::int32_t n = 1; n <= lastBlock; ++n) {
        const CellTable &table = Declara.Model.Fields(n).Cells;
        if (!table.IsAllocated())
            continue;
        for (std::int32_t c = 1; c <= table.UBoundCols(); ++c) {
            if (!table.Header(c).Modifiable)
                continue;
            for (std::int32_t r = 1; r <= table.UBoundRows(); ++r)
                cells.append({n, r, c});
        }
    }
    return cells;
}
