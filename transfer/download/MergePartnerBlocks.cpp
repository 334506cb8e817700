#include "transfer/download/MergePartnerBlocks.h"

#include "model/records/Declara_Quorvex.h"
#include "transfer/download/CellDownloadPlan.h"

#include <limits>

namespace
{

// A store that notes every register asked of it: the plans ask only for those they merge with.
class AskedRegisters : public RegisterSource
{
public:
    std::int32_t Valor_analoga(std::int32_t, std::int32_t direc) const override
    {
        asked.insert(direc);
        return 0;
    }
    mutable QSet<std::int32_t> asked;
};

} // namespace

QSet<std::int32_t> MergePartnerBlocks(const Declara_Quorvex &Declara, const QList<DownloadCell> &cells)
{
    AskedRegisters store;
    // Every register counts as read, so that each plan asks for all it would merge with.
    ReadRegisters everything;
    everything.Add(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    const FreshRegisters fresh{store, everything, Declara.SlaveNumber};
    for (const DownloadCell &cell : cells)
        DownloadPlanOfCell(Declara, cell.n, cell.r, cell.c, fresh);

    QSet<std::int32_t> blocks;
    for (long long k = 1; k <= Declara.HoldingBlocks.UBound(); ++k) {
        const HoldingBlockRec &block = Declara.HoldingBlocks(k);
        for (std::int32_t reg : store.asked) {
            if (block.StartReg <= reg && reg <= block.EndReg) {
                blocks.insert(std::int32_t(k));
                break;
            }
        }
    }
    return blocks;
}
