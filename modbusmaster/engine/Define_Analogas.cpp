#include "modbusmaster/engine/Define_Analogas.h"

void Define_Analogas(RegisterStore &store, PollBlockTable &table, std::int32_t offset_analogas,
                     std::int32_t numero_de_analogas, std::int32_t bloquesde, bool inicializar,
                     std::int32_t Num_RTU)
{
    // A block size below 1 would never reach the end of the range.
    if (bloquesde < 1)
        return;
    // 1 and 40001 mean the same offset.
    const std::int32_t offset = offset_analogas > 40000 ? offset_analogas - 40000 : offset_analogas;
    store.Define_DB_Analogas(offset, numero_de_analogas, inicializar);
    const std::int64_t first = std::int64_t{offset} + 40000;
    const std::int64_t last = std::int64_t{offset} + 39999 + numero_de_analogas;
    table.SplitRange(static_cast<std::int32_t>(first), static_cast<std::int32_t>(last), bloquesde, Num_RTU);
}
