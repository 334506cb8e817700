/*
 * Computes the Modbus CRC bit by bit, with no lookup table. CrcIsGood relies on a frame that ends
 * with its own CRC, low byte first, folding to 0.
 */
#include "modbusmaster/frames/Crc16.h"

std::uint16_t FUN_CRC16(std::uint8_t b, std::uint16_t crc)
{
    crc ^= b;
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                        : static_cast<std::uint16_t>(crc >> 1);
    return crc;
}

std::uint16_t Crc16(QByteArrayView bytes)
{
    std::uint16_t crc = 0xFFFF;
    for (const char byte : bytes)
        crc = FUN_CRC16(static_cast<std::uint8_t>(byte), crc);
    return crc;
}

bool CrcIsGood(QByteArrayView frame)
{
    return Crc16(frame) == 0;
}
