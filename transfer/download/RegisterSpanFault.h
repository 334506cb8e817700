#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// Why registers first to last can never go in one multiple-register write, as the end of a
// sentence about the span ("ends before it starts"); none when they can.
std::optional<QString> RegisterSpanFault(std::int32_t first, std::int32_t last);
