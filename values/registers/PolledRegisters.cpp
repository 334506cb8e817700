/*
 * Builds the register ranges that the control polls for a group, and tests whether every register
 * of a cell lies in them.
 */
#include "values/registers/PolledRegisters.h"
#include "values/registers/CellRegisters.h"

ReadRegisters PolledRegisters(const Declara_Quorvex &Declara, const QString &group)
{
    // For "NONE" every holding block counts, whatever its Mode.
    const bool everyBlock = group == QLatin1String("NONE");
    ReadRegisters polled;
    for (int k = 1; k <= Declara.HoldingBlockCount; ++k) {
        const HoldingBlockRec &block = Declara.HoldingBlocks(k);
        if (everyBlock || block.Mode == group)
            polled.Add(block.StartReg, block.EndReg);
    }
    return polled;
}

bool CellPolled(const ConstCellRec &cell, const ReadRegisters &polled)
{
    const std::optional<RegisterSpan> span = CellRegisters(cell);
    // A cell with no register has no span, so it counts as not polled.
    return span && polled.HoldsAll(span->first, span->last);
}
