#pragma once
#include "modbusmaster/engine/PollBlockTable.h"
#include "modbusmaster/engine/RegisterStore.h"
#include <cstdint>

// Sizes the store and replaces the block table by equal blocks of bloquesde registers over the
// whole range. An offset above 40000 is taken less 40000. A block size below 1 changes nothing.
void Define_Analogas(RegisterStore &store, PollBlockTable &table, std::int32_t offset_analogas,
                     std::int32_t numero_de_analogas, std::int32_t bloquesde, bool inicializar,
                     std::int32_t Num_RTU);
