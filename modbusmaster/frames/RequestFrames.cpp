/*
 * Builds the read, single-write and multiple-write requests, closed with the CRC, low byte first.
 * Each builder checks that the slave is 1-255 and that the whole register range maps to wire
 * addresses 0 to 0xFFFF. When either check fails, it returns nullopt instead of a frame.
 */
#include "modbusmaster/frames/RequestFrames.h"

#include "modbusmaster/frames/Crc16.h"

namespace
{

constexpr std::int64_t LastWireAddress = 0xFFFF;

bool SlaveFits(std::int32_t slave)
{
    return slave >= 1 && slave <= 255;
}

// The registers first .. first + quantity - 1 must all have a wire address.
bool RangeFits(std::int64_t wireAddress, std::int64_t quantity)
{
    return wireAddress >= 0 && wireAddress + quantity - 1 <= LastWireAddress;
}

// High byte first; the low 16 bits in two's complement.
void AppendWord(QByteArray &frame, std::int64_t word)
{
    // Only the low 16 bits survive: -1 goes out as FF FF, and 70000 as 11 70.
    frame.append(static_cast<char>((word >> 8) & 0xFF));
    frame.append(static_cast<char>(word & 0xFF));
}

QByteArray WithCrc(QByteArray frame)
{
    const std::uint16_t crc = Crc16(frame);
    frame.append(static_cast<char>(crc & 0xFF));
    // Low byte first: a CRC of 0x1234 appends 34, then 12.
    frame.append(static_cast<char>(crc >> 8));
    return frame;
}

QByteArray Header(std::int32_t slave, std::uint8_t function, std::int64_t wireAddress)
{
    QByteArray frame;
    frame.append(static_cast<char>(slave));
    frame.append(static_cast<char>(function));
    AppendWord(frame, wireAddress);
    return frame;
}

} // namespace

std::optional<QByteArray> ReadRequestFrame(std::int32_t slave, std::int32_t inicio, std::int32_t final)
{
    const std::int64_t quantity = std::int64_t{final} - inicio + 1;
    // Example: inicio 40001 and final 40010 give wire address 0 and quantity 10. Inicio 40000
    // gives -1 and is refused.
    const std::int64_t wireAddress = std::int64_t{inicio} - 40001;
    if (!SlaveFits(slave) || quantity < 1 || quantity > MaxReadQuantity || !RangeFits(wireAddress, quantity))
        return std::nullopt;
    QByteArray frame = Header(slave, 3, wireAddress);
    AppendWord(frame, quantity);
    return WithCrc(frame);
}

std::optional<QByteArray> SingleWriteFrame(std::int32_t slave, std::int32_t registerNumber,
                                           std::int32_t value)
{
    const std::int64_t wireAddress = std::int64_t{registerNumber} - 40001;
    if (!SlaveFits(slave) || !RangeFits(wireAddress, 1))
        return std::nullopt;
    QByteArray frame = Header(slave, 6, wireAddress);
    AppendWord(frame, value);
    return WithCrc(frame);
}

std::optional<QByteArray> MultipleWriteFrame(std::int32_t slave, std::int32_t registerNumber,
                                             std::span<const std::int32_t> values)
{
    const auto quantity = static_cast<std::int64_t>(values.size());
    // 30005 and 40005 both become wire address 4. 30000 gives -1 and is refused.
    const std::int64_t wireAddress = registerNumber >= 30000 && registerNumber < 40000
                                         ? std::int64_t{registerNumber} - 30001
                                         : std::int64_t{registerNumber} - 40001;
    if (!SlaveFits(slave) || quantity < 1 || quantity > MaxWriteQuantity || !RangeFits(wireAddress, quantity))
        return std::nullopt;
    QByteArray frame = Header(slave, 16, wireAddress);
    AppendWord(frame, quantity);
    // Byte count of the data that follows: two per register.
    frame.append(static_cast<char>(2 * quantity));
    for (const std::int32_t value : values)
        AppendWord(frame, value);
    return WithCrc(frame);
}
