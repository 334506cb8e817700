/*
 * Tests the CRC, the request-frame builders and the hex texts used to show frames. Crc16 and
 * CrcIsGood are checked against a known value and against every single-bit change of one frame.
 * The three frame builders are compared byte for byte, checked for how they cut values, and
 * checked at the limits past which they return no frame. The FrameTexts functions are checked on
 * one frame and on every byte value.
 */
#include "modbusmaster/frames/RequestFrames.h"
#include "modbusmaster/frames/Crc16.h"
#include "modbusmaster/traffic/FrameTexts.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

QByteArray Bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

TEST(Crc16, CheckValueAndFrameCheck)
{
    // 0x4B37 is the CRC-16/MODBUS check value of the nine ASCII digits. FUN_CRC16 fed one byte
    // from a start of 0xFFFF must match Crc16 of that same byte.
    EXPECT_EQ(Crc16("123456789"), 0x4B37);
    EXPECT_EQ(FUN_CRC16(0x01, 0xFFFF), Crc16(Bytes("01")));

    const QByteArray good = Bytes("0103000000 0AC5CD");
    EXPECT_TRUE(CrcIsGood(good));
    // Each of the 64 single-bit flips of the 8-byte frame must fail the check.
    for (qsizetype bit = 0; bit < good.size() * 8; ++bit) {
        QByteArray flipped = good;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        EXPECT_FALSE(CrcIsGood(flipped)) << "bit " << bit;
    }
    EXPECT_FALSE(CrcIsGood(QByteArray()));
}

TEST(RequestFrames, ExampleFramesByteForByte)
{
    // Registers 40001 to 40010 go out as start 0 and quantity 10 (000A). Writing 1234 (04D2) to
    // 40010 sends address 9. The two-value write carries quantity 2, byte count 4 and the two
    // words.
    EXPECT_EQ(ReadRequestFrame(1, 40001, 40010), Bytes("010300000 00AC5CD"));
    EXPECT_EQ(SingleWriteFrame(1, 40010, 1234), Bytes("0106000904D2DB55"));
    const std::vector<std::int32_t> values{1, 2};
    EXPECT_EQ(MultipleWriteFrame(1, 40001, values), Bytes("01100000000204000100022 3AE"));
}

TEST(RequestFrames, ValuesGoOutAsTheirLow16Bits)
{
    // -5 goes out as FFFB, and 70000 (0x11170) keeps only 1170. In the multiple write, the values
    // start at byte 7, after slave, function, start, quantity and byte count.
    const QByteArray single = SingleWriteFrame(1, 40001, -5).value();
    EXPECT_EQ(single.mid(4, 2), Bytes("FFFB"));
    EXPECT_TRUE(CrcIsGood(single));
    const std::vector<std::int32_t> values{-5, 70000};
    const QByteArray multiple = MultipleWriteFrame(1, 40001, values).value();
    EXPECT_EQ(multiple.mid(7, 4), Bytes("FFFB1170"));
    EXPECT_TRUE(CrcIsGood(multiple));
}

TEST(RequestFrames, MultipleWriteAddressesInputAndHoldingRegisters)
{
    const std::vector<std::int32_t> values{9};
    // Both 30005 and 40005 give wire start 4, followed by quantity 1 and byte count 2.
    EXPECT_EQ(MultipleWriteFrame(1, 30005, values)->mid(2, 5), Bytes("0004000102"));
    EXPECT_EQ(MultipleWriteFrame(1, 40005, values)->mid(2, 5), Bytes("0004000102"));
}

TEST(RequestFrames, ForbiddenFramesAreRefused)
{
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t> max(MaxWriteQuantity, 1);
    const std::vector<std::int32_t> tooMany(MaxWriteQuantity + 1, 1);
    struct Case {
        const char *what;
        std::optional<QByteArray> frame;
        bool sent;
    };
    // Reads take 1 to 125 registers, counting from 40001 up, and 105536 is 40001 + 65535, the last
    // wire address. Slaves run from 1 to 255, and writes take 1 to MaxWriteQuantity values.
    const std::vector<Case> cases{
        {"read of 1", ReadRequestFrame(1, 40001, 40001), true},
        {"read of 125", ReadRequestFrame(1, 40001, 40125), true},
        {"read of 126", ReadRequestFrame(1, 40001, 40126), false},
        {"read of 0", ReadRequestFrame(1, 40010, 40009), false},
        {"read below the wire addresses", ReadRequestFrame(1, 40000, 40005), false},
        {"read up to the last wire address", ReadRequestFrame(1, 105527, 105536), true},
        {"read past the last wire address", ReadRequestFrame(1, 105528, 105537), false},
        {"read from slave 0", ReadRequestFrame(0, 40001, 40010), false},
        {"read from slave 255", ReadRequestFrame(255, 40001, 40010), true},
        {"read from slave 256", ReadRequestFrame(256, 40001, 40010), false},
        {"single write to slave 0", SingleWriteFrame(0, 40001, 1), false},
        {"single write below the wire addresses", SingleWriteFrame(1, 40000, 1), false},
        {"write of 0 values", MultipleWriteFrame(1, 40001, none), false},
        {"write of 123 values", MultipleWriteFrame(1, 40001, max), true},
        {"write of 124 values", MultipleWriteFrame(1, 40001, tooMany), false},
        {"write to register 30000", MultipleWriteFrame(1, 30000, max), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.frame.has_value(), c.sent) << c.what;
    // 123 values make 7 header bytes, 246 data bytes and 2 CRC bytes, 255 bytes in all.
    EXPECT_EQ(MultipleWriteFrame(1, 40001, max)->size(), 2 * MaxWriteQuantity + 9);
}

TEST(FrameTexts, HexAndMonitorTexts)
{
    const QByteArray frame = Bytes("0A03FF");
    EXPECT_EQ(FUN_Byte_Hex(10), QStringLiteral("0A"));
    EXPECT_EQ(FUN_Byte_Hex(255), QStringLiteral("FF"));
    // HexText puts a space after each byte and ShortReplyHexText puts one before. The request
    // monitor text starts with a space and ends each byte with a tab, while the reply one puts a
    // tab before each byte.
    EXPECT_EQ(HexText(frame), QStringLiteral("0A 03 FF "));
    EXPECT_EQ(ShortReplyHexText(frame), QStringLiteral(" 0A 03 FF"));
    EXPECT_EQ(RequestMonitorText(frame), QStringLiteral(" 0A\t03\tFF\t"));
    EXPECT_EQ(ReplyMonitorText(frame), QStringLiteral("\t0A\t03\tFF"));
    EXPECT_EQ(HexText(QByteArray()), QString());
}

// The digits come from a table; number formatting is the reference, for every byte.
TEST(FrameTexts, ByteHexOfEveryByte)
{
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(FUN_Byte_Hex(static_cast<std::uint8_t>(b)),
                  QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper())
            << b;
}
