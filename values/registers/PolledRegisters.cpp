#include "values/registers/PolledRegisters.h"

ReadRegisters PolledRegisters(const Declara_Quorvex &Declara, const QString &group)
{
    const bool everyBlock = group == QLatin1String("NONE");
    ReadRegisters polled;
    for (int k = 1; k <= Declara.HoldingBlockCount; ++k) {
        const HoldingBlockRec &block = Declara.HoldingBlocks(k);
        if (everyBlock || block.Mode == group)
            polled.Add(block.StartReg, block.EndReg);
    }
    return polled;
}
