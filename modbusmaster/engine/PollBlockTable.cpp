/*
 * Keeps the poll block table, where entry 0 is a placeholder and entries 1 to maximo_ are polled
 * in turn. activo_ is the cursor: AdvanceBlock wraps it, and ChooseBlockToPoll moves it to the
 * next block of the active group. Blocks come one at a time from Agrega_Bloque_Analogas or all at
 * once from SplitRange. Every lookup goes through Block's bounds check, so an index past the table
 * or past maximo_ yields nullptr.
 */
#include "modbusmaster/engine/PollBlockTable.h"

namespace
{
// The group name that turns off group filtering: ChooseBlockToPoll then takes the current block as
// it stands.
const QString AllGroups = QStringLiteral("NONE");
}

void PollBlockTable::Limpia_Bloques()
{
    blocks_.assign(1, Bloque_Analogas{});
    agregados_ = 0;
    maximo_ = 0;
}

void PollBlockTable::Agrega_Bloque_Analogas(std::int32_t inicio, std::int32_t final,
                                            const QString &comunic_grupo, std::int32_t Num_RTU)
{
    ++agregados_;
    blocks_.resize(static_cast<std::size_t>(agregados_) + 1);
    blocks_.back() = Bloque_Analogas{inicio, final, 3, comunic_grupo.trimmed(), Num_RTU};
    ++maximo_;
}

void PollBlockTable::SplitRange(std::int32_t first, std::int32_t last, std::int32_t blockSize,
                                std::int32_t rtu)
{
    if (blockSize < 1)
        return;
    bloquesDe_ = blockSize;
    blocks_.resize(1);
    maximo_ = 0;
    // 64-bit so that a range near the top of the 32-bit numbers still ends.
    for (std::int64_t start = first;; start += blockSize) {
        // Example: first 40001, last 40250 and blockSize 100 give 40001-40100, 40101-40200 and
        // 40201-40250. The block that would reach past last is cut there and ends the loop.
        const bool lastBlock = start + blockSize > last;
        const auto end = static_cast<std::int32_t>(lastBlock ? last : start + blockSize - 1);
        blocks_.push_back(Bloque_Analogas{static_cast<std::int32_t>(start), end, 3, QString(), rtu});
        ++maximo_;
        if (lastBlock)
            break;
    }
}

void PollBlockTable::AdvanceBlock()
{
    ++activo_;
    if (activo_ > maximo_)
        activo_ = 1;
}

void PollBlockTable::PRO_Grupo_Modbus_Activo(const QString &group)
{
    grupo_ = group;
    activo_ = 1;
}

const Bloque_Analogas *PollBlockTable::Block(std::int32_t index) const
{
    if (index < 1 || index > maximo_ || static_cast<std::size_t>(index) >= blocks_.size())
        return nullptr;
    return &blocks_[static_cast<std::size_t>(index)];
}

void PollBlockTable::SetSlaveOfEveryBlock(std::int32_t rtu)
{
    for (std::int32_t i = 1; i <= maximo_ && static_cast<std::size_t>(i) < blocks_.size(); ++i)
        blocks_[static_cast<std::size_t>(i)].rtu = rtu;
}

BlockChoice PollBlockTable::ChooseBlockToPoll()
{
    if (grupo_ == AllGroups)
        return Block(activo_) ? BlockChoice::Chosen : BlockChoice::Nothing;
    std::int32_t k = activo_;
    for (std::int32_t misses = 0; misses <= maximo_; ++misses) {
        const Bloque_Analogas *block = Block(k);
        if (!block)
            return BlockChoice::OutsideTable;
        if (block->grupo == grupo_) {
            activo_ = k;
            return BlockChoice::Chosen;
        }
        // Wraps from maximo_ to 1: with maximo_ 3 and activo_ 2, the scan looks at 2, 3, 1, then 2
        // again before returning Nothing.
        k = k < maximo_ ? k + 1 : 1;
    }
    return BlockChoice::Nothing;
}
