#pragma once
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <span>

// The master's request frames, CRC included. Each builder refuses (nullopt) a frame that Modbus
// forbids: a slave outside 1-255, a read of other than 1-125 registers, a write of other than
// 1-123 values, or a range that does not fit the 16-bit wire addresses.
inline constexpr int MaxReadQuantity = 125;
inline constexpr int MaxWriteQuantity = 123;

// Function 3 for registers inicio to final: address inicio - 40001.
std::optional<QByteArray> ReadRequestFrame(std::int32_t slave, std::int32_t inicio, std::int32_t final);
// Function 6: address register - 40001; the value's low 16 bits (-5 goes out as FF FB).
std::optional<QByteArray> SingleWriteFrame(std::int32_t slave, std::int32_t registerNumber,
                                           std::int32_t value);
// Function 16: address register - 30001 for 30000 <= register < 40000, else register - 40001.
std::optional<QByteArray> MultipleWriteFrame(std::int32_t slave, std::int32_t registerNumber,
                                             std::span<const std::int32_t> values);
