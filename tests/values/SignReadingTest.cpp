/*
 * Checks that SignReadingOf turns a BitsNegativeFormat text into a reading and that ReadSigned
 * applies it to raw register values. Texts that are no number give no reading. SignedRegisterText
 * reads a cell's register from a fake store through such a reading.
 */
#include "values/registers/SignReading.h"
#include "tests/support/FakeRegisters.h"
#include "values/registers/RegisterToText.h"
#include <gtest/gtest.h>

// One reading for the block load and the online refresh alike.
TEST(SignReading, ValuesByBitsNegativeFormat)
{
    // Each row holds a format text, a raw value and the expected reading. With "8", 133 is 128
    // plus 5 and reads -5, while 256 lies above bit 8 and stays 256. "6.5" rounds to bit 6, so 33
    // reads -1.
    const struct {
        const char *format;
        std::int32_t value;
        std::int32_t read;
    } cases[] = {
        {"16", 65535, -1},   {"16", 32768, 32768}, {"16", 32767, 32767}, {"16", 32769, -32767},
        {"20", 65535, -1},   {" 16 ", 65535, -1},  {"8", 133, -5},       {"8", 128, 0},
        {"8", 256, 256},     {"8", 5, 5},          {"1", 7, -6},         {"1", 6, 6},
        {"0", 65535, 65535}, {"-3", 65535, 65535}, {"0.5", 1, 1},        {"0.6", 7, -6},
        {"7.5", 133, -5},    {"8.5", 133, -5},     {"6.5", 33, -1}, // halves to the even bit
        {"15.5", 32773, -5},                                        // bit 16, sign and magnitude
        {"15.4", 16389, -5},
    };
    for (const auto &c : cases) {
        const std::optional<SignReading> reading = SignReadingOf(QLatin1String(c.format));
        ASSERT_TRUE(reading.has_value()) << c.format;
        EXPECT_EQ(ReadSigned(*reading, c.value), c.read) << c.format << " " << c.value;
    }
    // Blank, lettered or trailing-word texts must give no reading at all, rather than a reading of
    // 0.
    for (const char *notANumber : {"", "  ", "ABC", "8 bits"})
        EXPECT_FALSE(SignReadingOf(QLatin1String(notANumber)).has_value()) << notANumber;
}

TEST(SignReading, SignedTextOfACell)
{
    DataCellRec data;
    ColumnHeaderRec header;
    const ConstCellRec cell(data, header);
    FakeRegisters registers;
    registers.values = {{40001, 133}};
    const SignReading bit8{SignReading::SignBit, 8};

    data.Address = QStringLiteral("40001");
    EXPECT_EQ(SignedRegisterText(cell, bit8, registers, 0), QStringLiteral("-5"));
    // The store holds nothing for 40002, and that cell is expected to read as "0".
    data.Address = QStringLiteral("40002");
    EXPECT_EQ(SignedRegisterText(cell, bit8, registers, 0), QStringLiteral("0"));
    // An address that is no usable register number gives no text at all, unlike an unheld
    // register.
    data.Address = QStringLiteral("3e9");
    EXPECT_FALSE(SignedRegisterText(cell, bit8, registers, 0).has_value());
}
