#pragma once
#include "ModbusPeer.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// Holding register 40001 is the peer's wire address 0.
constexpr std::int32_t FirstRegister = 40001;

// Registers from the first one up.
struct RegisterRun {
    std::int32_t first;
    std::vector<std::uint16_t> values;
};

// A text over `count` registers, two characters each, the first in the high byte, blanks after it.
inline RegisterRun TextRun(std::int32_t first, int count, const QByteArray &text)
{
    const QByteArray padded = text.leftJustified(2 * count, ' ');
    RegisterRun run{first, {}};
    for (int i = 0; i < count; ++i)
        run.values.push_back(
            std::uint16_t(std::uint8_t(padded[2 * i]) * 256 + std::uint8_t(padded[2 * i + 1])));
    return run;
}

// The slave holds the runs' values.
inline void SetRegisters(ModbusPeer &peer, const std::vector<RegisterRun> &runs)
{
    for (const RegisterRun &run : runs) {
        for (std::size_t i = 0; i < run.values.size(); ++i)
            peer.SetRegister(int(run.first - FirstRegister + i), run.values[i]);
    }
}
