/*
 * Checks how CheckReply sorts a slave's reply against the request frame it answers, along with the
 * helpers around it. Requests come from the real frame builders, and replies are hex strings that
 * WithCrc gives a CRC. One table drives the verdicts and reasons, and each row also checks the
 * exception code and the CRC flag. CompleteReplyLength is tested on read, single-write and empty
 * requests. The exception texts and the busy test are checked on functions 134 and 144.
 */
#include "modbusmaster/frames/ReplyCheck.h"
#include "modbusmaster/frames/Crc16.h"
#include "modbusmaster/frames/ExceptionResponse.h"
#include "modbusmaster/frames/RequestFrames.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Appends the CRC of the hex bytes, low byte first and then high byte, so the result passes
// CrcIsGood. fromHex skips the spaces in the hex text.
QByteArray WithCrc(const char *hex)
{
    QByteArray frame = QByteArray::fromHex(hex);
    const std::uint16_t crc = Crc16(frame);
    frame.append(static_cast<char>(crc & 0xFF));
    frame.append(static_cast<char>(crc >> 8));
    return frame;
}

// Flips bit 0 of the last byte, which is the CRC's high byte, so a complete frame keeps its length
// but fails its CRC.
QByteArray FlipLastBit(QByteArray frame)
{
    frame.back() = static_cast<char>(frame.back() ^ 1);
    return frame;
}

// One table row. code defaults to 0, which is the exception code expected from every row that is
// not an exception.
struct Case {
    const char *what;
    QByteArray request;
    QByteArray reply;
    ReplyVerdict verdict;
    BadReplyReason reason;
    std::uint8_t code = 0;
};

} // namespace

TEST(ReplyCheck, EveryClassification)
{
    // Those 9 bytes are the slave, the function, a byte count of 4, four data bytes and two CRC
    // bytes, which is exactly goodRead's length.
    const QByteArray read2 = ReadRequestFrame(1, 40001, 40002).value(); // 2 registers: 9-byte reply
    const QByteArray single = SingleWriteFrame(1, 40010, 1234).value();
    const std::vector<std::int32_t> values{1, 2};
    const QByteArray multiple = MultipleWriteFrame(1, 40001, values).value();
    const QByteArray goodRead = WithCrc("010304 0001 0002");
    using V = ReplyVerdict;
    using R = BadReplyReason;
    // When the CRC fails, length decides the verdict: a frame at or past read2's complete 9 bytes
    // is BadCrc, a shorter one is Short, so a 5-byte exception with a bad CRC counts as Short.
    // Exceptions carry the function with 0x80 added (0x83, 0x86, 0x90) and report their code byte.
    // Good-CRC frames that break the request's slave, function, byte count, length or echoed
    // address, value or quantity are BadReply with the matching reason.
    const std::vector<Case> cases{
        {"read reply", read2, goodRead, V::Good, R::None},
        {"single echo", single, WithCrc("0106 0009 04D2"), V::Good, R::None},
        {"multiple reply", multiple, WithCrc("0110 0000 0002"), V::Good, R::None},
        {"read exception", read2, WithCrc("0183 02"), V::Exception, R::None, 2},
        {"single busy", single, WithCrc("0186 06"), V::Exception, R::None, 6},
        {"multiple exception", multiple, WithCrc("0190 03"), V::Exception, R::None, 3},
        {"complete read reply, bad CRC", read2, FlipLastBit(goodRead), V::BadCrc, R::None},
        {"longer than complete, bad CRC", read2, goodRead + "x", V::BadCrc, R::None},
        {"cut short", read2, goodRead.left(6), V::Short, R::None},
        {"exception, bad CRC", read2, FlipLastBit(WithCrc("0183 02")), V::Short, R::None},
        {"nothing", read2, QByteArray(), V::Short, R::None},
        {"no request on the wire", QByteArray(), goodRead, V::BadReply, R::NoRequest},
        {"over 512 bytes", read2, QByteArray(513, '\x01'), V::BadReply, R::TooLong},
        {"another slave", read2, WithCrc("020304 0001 0002"), V::BadReply, R::WrongSlave},
        {"write reply to a read", read2, WithCrc("0106 0009 04D2"), V::BadReply, R::WrongFunction},
        {"read reply to a write", single, WithCrc("010304 0001 0002"), V::BadReply, R::WrongFunction},
        {"function-6 reply to function 16", multiple, WithCrc("0106 0000 0002"), V::BadReply,
         R::WrongFunction},
        {"exception to another function", single, WithCrc("0183 02"), V::BadReply, R::WrongFunction},
        {"byte count off", read2, WithCrc("010306 0001 0002 0003"), V::BadReply, R::WrongByteCount},
        {"bytes past the count", read2, WithCrc("010304 0001 0002 0003"), V::BadReply, R::WrongLength},
        {"exception too long", read2, WithCrc("0183 0200 0000 00"), V::BadReply, R::WrongLength},
        {"tiny frame", read2, WithCrc("01"), V::BadReply, R::WrongLength},
        {"echo of another value", single, WithCrc("0106 0009 04D3"), V::BadReply, R::EchoMismatch},
        {"echo of another address", single, WithCrc("0106 0008 04D2"), V::BadReply, R::EchoMismatch},
        {"other quantity written", multiple, WithCrc("0110 0000 0003"), V::BadReply, R::EchoMismatch},
        {"other start written", multiple, WithCrc("0110 0001 0002"), V::BadReply, R::EchoMismatch},
        {"write reply too long", single, WithCrc("0106 0009 04D2 00"), V::BadReply, R::WrongLength},
    };
    // Whatever the verdict, every row also checks that crcGood agrees with CrcIsGood on the same
    // reply; c.what labels the failures.
    for (const Case &c : cases) {
        const ReplyCheck check = CheckReply(c.request, c.reply);
        EXPECT_EQ(check.verdict, c.verdict) << c.what;
        EXPECT_EQ(check.reason, c.reason) << c.what;
        EXPECT_EQ(check.exceptionCode, c.code) << c.what;
        EXPECT_EQ(check.crcGood, CrcIsGood(c.reply)) << c.what;
    }
}

TEST(ReplyCheck, CompleteReplyLengths)
{
    // A read reply is 3 header bytes, 2 bytes per register and 2 CRC bytes, so 10 registers give
    // 25 and 125 give 255. A single-write echo is 8 bytes, and an empty request gives 0.
    EXPECT_EQ(CompleteReplyLength(ReadRequestFrame(1, 40001, 40010).value()), 25);
    EXPECT_EQ(CompleteReplyLength(ReadRequestFrame(1, 40001, 40125).value()), 255);
    EXPECT_EQ(CompleteReplyLength(SingleWriteFrame(1, 40001, 1).value()), 8);
    EXPECT_EQ(CompleteReplyLength(QByteArray()), 0);
}

TEST(ExceptionResponse, TextsAndRetries)
{
    struct TextCase {
        std::uint8_t function, code;
        const char *text;
        bool busy;
    };
    // 134 and 144 are functions 6 and 16 with the 0x80 exception bit set. In these rows, code 6 is
    // Busy and retried only on 134, and code 4 has no text on either function.
    const std::vector<TextCase> cases{
        {134, 6, "Busy", true},
        {144, 6, "Exception Response Not Defined", false},
        {134, 1, "Illegal Function", false},
        {144, 2, "Illegal Data Address", false},
        {134, 3, "Illegal Data Value", false},
        {134, 4, "Exception Response Not Defined", false},
    };
    for (const TextCase &c : cases) {
        EXPECT_EQ(ExceptionResponseText(c.function, c.code), QString::fromLatin1(c.text));
        EXPECT_EQ(ExceptionIsBusy(c.function, c.code), c.busy);
    }
}
