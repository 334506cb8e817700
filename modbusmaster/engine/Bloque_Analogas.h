#pragma once
#include <QString>
#include <cstdint>

// One poll block: a range of holding registers read with one function-3 request.
struct Bloque_Analogas {
    std::int32_t inicio = 0; // first register number (4xxxx)
    std::int32_t final = 0;  // last register number
    std::uint8_t funcion = 0;
    QString grupo; // poll group, trimmed
    std::int32_t rtu = 0;
};
