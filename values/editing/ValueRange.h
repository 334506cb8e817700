#pragma once
#include <QString>
#include <cstdint>

// The ranges a typed value is tested against, and the messages that refuse a value outside them.

// What a register takes of a cell of this Format: 0 to 65535 for "NUMERIC_UNSIGNED", else -32768 to
// 32767.
struct RegisterRange {
    std::int32_t low = -32768;
    std::int32_t high = 32767;
};
RegisterRange RegisterRangeOf(const QString &Format);

// "The value is out of range (value range low to high)".
QString ValueRangeMessage(const QString &low, const QString &high);
QString ValueRangeMessage(const RegisterRange &range);
// A time, or a part of a time register, out of range: "The value is out of range."
QString TimeRangeMessage();
