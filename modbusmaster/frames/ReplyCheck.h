#pragma once
#include <QByteArrayView>
#include <cstdint>

// What a received reply is, given the request frame that is on the wire.
enum class ReplyVerdict {
    Good,      // the reply to this request: decode / store it
    Exception, // a 5-byte exception to this request's function from its slave (code in exceptionCode)
    BadCrc,    // as long as a complete reply (or longer) and the CRC fails
    BadReply,  // good CRC but not a reply to this request, or longer than 512 bytes (see reason)
    Short      // fewer bytes than a complete reply and the CRC fails (nothing at all included)
};

enum class BadReplyReason {
    None,
    NoRequest,      // the request is not a frame of ours (no request on the wire)
    TooLong,        // more than MaxReplyLength bytes
    WrongSlave,     // another slave answered
    WrongFunction,  // another function, or an exception to another function
    WrongByteCount, // function 3: byte count other than twice the quantity asked
    WrongLength,    // the frame length does not fit its function (or its byte count)
    EchoMismatch    // function 6/16: address and value/quantity differ from what was sent
};

struct ReplyCheck {
    ReplyVerdict verdict = ReplyVerdict::Short;
    BadReplyReason reason = BadReplyReason::None;
    std::uint8_t exceptionCode = 0; // for Exception
    bool crcGood = false;           // the "G"/"B" flag and the good-reply / CRC-error counters
};

inline constexpr int MaxReplyLength = 512;

// Bytes of a complete reply to the request: 2 x quantity + 5 for function 3, 8 for 6 and 16.
int CompleteReplyLength(QByteArrayView request);

// Classifies the reply to the request frame sent (as the builders made it).
ReplyCheck CheckReply(QByteArrayView request, QByteArrayView reply);
