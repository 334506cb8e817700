#pragma once
#include <cstdint>

// A traffic counter that goes above this after an increase starts again at 0.
inline constexpr std::int32_t CounterWrapLimit = 10'000'000;

// counter + 1, or 0 when that is above CounterWrapLimit.
std::int32_t CountWithWrap(std::int32_t counter);

// The library's traffic counters. The CRC-error counter does not wrap (it stops at the largest
// 32-bit value rather than overflow).
struct TrafficCounters {
    std::int32_t Transmitidos_puerto = 0; // requests sent
    std::int32_t Recibidos_puerto = 0;    // replies with a good CRC
    std::int32_t Perdidos_puerto = 0;     // requests timed out or answered short
    std::int32_t Errores_CRC = 0;         // replies with a bad CRC

    void CountRequest() { Transmitidos_puerto = CountWithWrap(Transmitidos_puerto); }
    void CountGoodReply() { Recibidos_puerto = CountWithWrap(Recibidos_puerto); }
    void CountLostRequest() { Perdidos_puerto = CountWithWrap(Perdidos_puerto); }
    void CountCrcError();
};
