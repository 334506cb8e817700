#pragma once
#include <QByteArrayView>
#include <cstdint>

// CRC-16/MODBUS: reflected polynomial 0xA001, start 0xFFFF, no final exclusive-or. A frame ends
// with the CRC's low byte, then its high byte.

// Folds one byte into a running CRC.
std::uint16_t FUN_CRC16(std::uint8_t b, std::uint16_t crc);
// The CRC of the bytes, from 0xFFFF.
std::uint16_t Crc16(QByteArrayView bytes);
// A received frame is good when its bytes, CRC included, fold to 0 (never for an empty frame).
bool CrcIsGood(QByteArrayView frame);
