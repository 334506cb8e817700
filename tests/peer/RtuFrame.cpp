/*
 * Computes and checks the Modbus RTU CRC and predicts the full frame length, from the header bytes
 * seen so far, for the function codes the relay knows.
 */
#include "RtuFrame.h"

namespace RtuFrame
{

namespace
{

constexpr std::uint8_t ReadHoldingRegisters = 3;
constexpr std::uint8_t WriteSingleRegister = 6;
constexpr std::uint8_t WriteMultipleRegisters = 16;
constexpr std::uint8_t ExceptionFlag = 0x80;
constexpr std::size_t CrcLength = 2;

} // namespace

std::uint16_t Crc16(const std::uint8_t *data, std::size_t length)
{
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        // This is the reflected form: shift right, and XOR in 0xA001 whenever the bit shifted out
        // was 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

bool HasValidCrc(const Bytes &frame)
{
    if (frame.size() < CrcLength + 1)
        return false;
    const std::size_t body = frame.size() - CrcLength;
    const std::uint16_t crc = Crc16(frame.data(), body);
    // The CRC is stored low byte first. Frames under three bytes cannot hold a CRC after any body,
    // and they fail the check.
    return frame[body] == (crc & 0xFF) && frame[body + 1] == (crc >> 8);
}

void AppendCrc(Bytes &frame)
{
    const std::uint16_t crc = Crc16(frame.data(), frame.size());
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
}

std::optional<std::size_t> RequestLength(const Bytes &bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    switch (bytes[1]) {
    case ReadHoldingRegisters:
    case WriteSingleRegister:
        return 8;
    case WriteMultipleRegisters:
        // address, function, start, count, byte count, data, CRC
        if (bytes.size() < 7)
            return std::nullopt;
        // Seven header bytes, the data and two CRC bytes, so a byte count of 4 gives 13.
        return 9 + std::size_t{bytes[6]};
    default:
        return std::nullopt;
    }
}

std::optional<std::size_t> ReplyLength(const Bytes &bytes)
{
    if (bytes.size() < 3)
        return std::nullopt;
    // An exception reply is the address, the flagged function, a code and the CRC.
    if (bytes[1] & ExceptionFlag)
        return 5;
    switch (bytes[1]) {
    case ReadHoldingRegisters:
        // Address, function, byte count, data and CRC, so a byte count of 6 gives 11.
        return 5 + std::size_t{bytes[2]};
    case WriteSingleRegister:
    case WriteMultipleRegisters:
        return 8;
    default:
        return std::nullopt;
    }
}

} // namespace RtuFrame
