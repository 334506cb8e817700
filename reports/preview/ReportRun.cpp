/*
 * Picks the block numbers a preview run shows, lays each one of the model out no wider than the
 * printable page, and hands the layouts to a ReportDocument with the run's stamp, page layout and
 * print width.
 */
#include "reports/preview/ReportRun.h"

#include "model/records/ModelRecords.h"
#include "reports/layout/PrintableArea.h"

#include <algorithm>

namespace
{

bool HoldsBlock(const ModelRec &Model, std::int32_t n)
{
    // Both the field count and the array's upper bound must hold n; an unallocated array holds
    // nothing.
    return n >= 1 && n <= Model.FieldCount && Model.Fields.IsAllocated() && n <= Model.Fields.UBound();
}

} // namespace

QList<int> BlocksOfRun(const ModelRec &Model, bool OnePage, std::int32_t Opcion)
{
    QList<int> blocks;
    if (OnePage) {
        if (HoldsBlock(Model, Opcion))
            blocks.append(Opcion);
        return blocks;
    }
    // Counts up from 1 and stops at the first number not held: FieldCount 3 with UBound 2 gives
    // blocks 1 and 2.
    for (int n = 1; HoldsBlock(Model, n); ++n)
        blocks.append(n);
    return blocks;
}

ReportDocument RunReport(const ModelRec &Model, const ReportRequest &request, const TextMeasurer &measurer,
                         const RunStamp &stamp, const QPageLayout &layout, int printWidth)
{
    // Where the page cuts the blocks off.
    const int pageWidth = std::min(printWidth, PrintableTwips(layout).width());
    QList<BlockLayout> blocks;
    for (int n : BlocksOfRun(Model, request.OnePage, request.Opcion))
        blocks.append(BuildBlockLayout(Model.Fields(n), request.options, pageWidth, measurer));
    // The document keeps printWidth, not the narrowed pageWidth.
    return ReportDocument(std::move(blocks), stamp, layout, printWidth);
}
