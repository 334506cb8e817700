#pragma once
#include "modbusmaster/engine/Bloque_Analogas.h"
#include <QString>
#include <cstdint>
#include <vector>

// Outcome of choosing the next block for a poll tick.
enum class BlockChoice {
    Chosen,      // Bloque_Activo names the block to read
    Nothing,     // no block to read: the tick ends without sending and polling stops
    OutsideTable // the group scan met an index outside the table (counts as a failed tick)
};

// The poll block table (Bloques): entry 0 stays empty, entries 1 to Bloques_Maximo are the cycle.
// Also holds the current block and the active poll group.
class PollBlockTable
{
public:
    // The table becomes the single empty entry 0; the current block and the group stay.
    void Limpia_Bloques();
    // Appends one block: the table's upper bound becomes Bloques_Agregados (after counting it).
    void Agrega_Bloque_Analogas(std::int32_t inicio, std::int32_t final, const QString &comunic_grupo,
                                std::int32_t Num_RTU);
    // Replaces the table by blocks of blockSize registers from first to last, the last one shorter;
    // Bloques_De := blockSize. A blockSize below 1 changes nothing.
    void SplitRange(std::int32_t first, std::int32_t last, std::int32_t blockSize, std::int32_t rtu);

    std::int32_t Bloques_Maximo() const { return maximo_; }
    std::int32_t Bloques_Agregados() const { return agregados_; }
    std::int32_t Bloques_De() const { return bloquesDe_; }

    std::int32_t Bloque_Activo() const { return activo_; }
    void SetBloqueActivo(std::int32_t index) { activo_ = index; }
    void Inicializa_Contador_Bloques() { activo_ = 1; }
    // Next block of the cycle: Bloque_Activo + 1, or 1 past Bloques_Maximo.
    void AdvanceBlock();

    const QString &Grupo_Activo() const { return grupo_; }
    // Grupo_Activo := group; Bloque_Activo := 1.
    void PRO_Grupo_Modbus_Activo(const QString &group);

    // A block of the cycle (1 to Bloques_Maximo, inside the table); nullptr otherwise.
    const Bloque_Analogas *Block(std::int32_t index) const;
    const Bloque_Analogas *ActiveBlock() const { return Block(activo_); }

    // Every block of the cycle gets the slave address (applied serial-link settings).
    void SetSlaveOfEveryBlock(std::int32_t rtu);

    // The poll tick's choice: with group "NONE" the current block, else a scan from the current
    // block for the next block of the active group (at most Bloques_Maximo + 1 looked at).
    // On Chosen, Bloque_Activo names the block.
    BlockChoice ChooseBlockToPoll();

private:
    std::vector<Bloque_Analogas> blocks_ = std::vector<Bloque_Analogas>(1);
    std::int32_t maximo_ = 0;
    std::int32_t agregados_ = 0;
    std::int32_t bloquesDe_ = 0;
    std::int32_t activo_ = 0;
    QString grupo_;
};
