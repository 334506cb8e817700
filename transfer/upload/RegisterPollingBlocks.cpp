/*
 * Walks the holding blocks from 1 through UBound and adds each register range to the control as an
 * analog block, in index order.
 */
#include "transfer/upload/RegisterPollingBlocks.h"

#include "modbusmaster/VarbexInterface.h"
#include "model/records/Declara_Quorvex.h"

void PRO_Register_Polling_Blocks(const Declara_Quorvex &Declara, _Varbex &Varbex)
{
    for (long long i = 1; i <= Declara.HoldingBlocks.UBound(); ++i) {
        const HoldingBlockRec &block = Declara.HoldingBlocks(i);
        Varbex.Agrega_Bloque_Analogas(block.StartReg, block.EndReg, false, block.Mode, Declara.SlaveNumber);
    }
}
