/*
 * Classifies a reply against the request on the wire in a fixed order: length cap, request, CRC,
 * minimum length, slave, exception, function, then the per-function body. A CRC failure is judged
 * by length alone: a partial frame is Short, and a whole or overlong one is BadCrc.
 */
#include "modbusmaster/frames/ReplyCheck.h"

#include "modbusmaster/frames/Crc16.h"

namespace
{

constexpr int ExceptionLength = 5;
constexpr int WriteReplyLength = 8;
constexpr int ShortestRequest = 8;
constexpr std::uint8_t ExceptionFlag = 0x80;

std::uint8_t ByteOf(QByteArrayView frame, qsizetype index)
{
    return static_cast<std::uint8_t>(frame[index]);
}

int WordOf(QByteArrayView frame, qsizetype index)
{
    return ByteOf(frame, index) * 256 + ByteOf(frame, index + 1);
}

ReplyCheck Bad(BadReplyReason reason, bool crcGood)
{
    return ReplyCheck{ReplyVerdict::BadReply, reason, 0, crcGood};
}

// A reply with a good CRC from the right slave, to the right function, checked against the request.
ReplyCheck CheckReplyBody(QByteArrayView request, QByteArrayView reply)
{
    const std::uint8_t function = ByteOf(request, 1);
    switch (function) {
    case 3:
        // Example: a request for 10 registers carries 00 0A in bytes 4-5. The reply must then
        // declare 20 bytes and be 25 bytes long.
        if (ByteOf(reply, 2) != 2 * WordOf(request, 4))
            return Bad(BadReplyReason::WrongByteCount, true);
        if (reply.size() != ByteOf(reply, 2) + 5)
            return Bad(BadReplyReason::WrongLength, true);
        break;
    default:
        // Function 6 echoes address and value; function 16 returns address and quantity.
        if (reply.size() != WriteReplyLength)
            return Bad(BadReplyReason::WrongLength, true);
        // Bytes 2 to 5 (the register address, then the value or quantity) must match the request
        // byte for byte.
        if (reply.sliced(2, 4) != request.sliced(2, 4))
            return Bad(BadReplyReason::EchoMismatch, true);
        break;
    }
    return ReplyCheck{ReplyVerdict::Good, BadReplyReason::None, 0, true};
}

} // namespace

int CompleteReplyLength(QByteArrayView request)
{
    if (request.size() < ShortestRequest)
        return 0;
    // Example: a read of 125 registers expects 255 bytes. Below that length, a frame failing its
    // CRC counts as Short.
    return ByteOf(request, 1) == 3 ? 2 * WordOf(request, 4) + 5 : WriteReplyLength;
}

ReplyCheck CheckReply(QByteArrayView request, QByteArrayView reply)
{
    const bool crcGood = CrcIsGood(reply);
    // The CRC is computed before the length cap, so even a TooLong verdict carries crcGood for the
    // counters.
    if (reply.size() > MaxReplyLength)
        return Bad(BadReplyReason::TooLong, crcGood);
    const int completeLength = CompleteReplyLength(request);
    if (completeLength == 0)
        return Bad(BadReplyReason::NoRequest, crcGood);
    if (!crcGood) {
        const ReplyVerdict verdict =
            reply.size() < completeLength ? ReplyVerdict::Short : ReplyVerdict::BadCrc;
        return ReplyCheck{verdict, BadReplyReason::None, 0, false};
    }
    // The shortest frame that carries a slave, a function and a byte of data before its CRC.
    if (reply.size() < ExceptionLength)
        return Bad(BadReplyReason::WrongLength, true);
    if (ByteOf(reply, 0) != ByteOf(request, 0))
        return Bad(BadReplyReason::WrongSlave, true);
    const std::uint8_t function = ByteOf(request, 1);
    // The request's function plus 0x80, from the same slave, is an exception to this request; for
    // function 3 that is 0x83.
    if (ByteOf(reply, 1) == (function | ExceptionFlag)) {
        if (reply.size() != ExceptionLength)
            return Bad(BadReplyReason::WrongLength, true);
        return ReplyCheck{ReplyVerdict::Exception, BadReplyReason::None, ByteOf(reply, 2), true};
    }
    if (ByteOf(reply, 1) != function)
        return Bad(BadReplyReason::WrongFunction, true);
    return CheckReplyBody(request, reply);
}
