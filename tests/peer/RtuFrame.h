#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The Modbus RTU framing rules the relay needs to cut the byte stream into frames and check them.
namespace RtuFrame
{

using Bytes = std::vector<std::uint8_t>;

// CRC-16/MODBUS, low byte first on the wire.
std::uint16_t Crc16(const std::uint8_t *data, std::size_t length);
bool HasValidCrc(const Bytes &frame);
void AppendCrc(Bytes &frame);

// The full length of the frame at the start of `bytes` when its function fixes it and enough of it
// has arrived to tell; nullopt means only silence on the line ends the frame.
std::optional<std::size_t> RequestLength(const Bytes &bytes);
std::optional<std::size_t> ReplyLength(const Bytes &bytes);

} // namespace RtuFrame
