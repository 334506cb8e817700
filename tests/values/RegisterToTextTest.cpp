/*
 * Checks how one data cell's register value becomes the text the grid shows and the text stored in
 * the model. Each case builds a fresh one-cell model, puts the value into register 40001 of the
 * fake store, and calls FUN_Register_To_Text for block 1, cell (1, 1). A text range is tried
 * before a list, and a list before a format word. A byte-half suffix ignores the format word. An
 * address that cannot be read gives no text at all.
 */
#include "values/registers/RegisterToText.h"
#include "tests/values/OneCellModel.h"
#include <gtest/gtest.h>

namespace
{

// The one data cell, with items 1 "One" and 2 "Two" when a list.
struct OneCell : OneCellModel {
    // Items are numbered 1 and 2, so a register value selects an item by its Number. A matched
    // list cell shows the item's name but stores the number.
    explicit OneCell(const char *address, const char *format = "", bool list = false)
    {
        CellRec cell = Cell();
        cell.Address = QLatin1String(address);
        cell.Format = QLatin1String(format);
        cell.IsList = list;
        if (list) {
            cell.Items.Redim(2);
            cell.Items(1) = {1, QStringLiteral("One")};
            cell.Items(2) = {2, QStringLiteral("Two")};
        }
    }
    // Replaces the whole store with register 40001 alone, so any other register the cell names
    // reads as 0.
    std::optional<CellTexts> Texts(std::int32_t value)
    {
        registers.values = {{40001, value}};
        return FUN_Register_To_Text(model, 1, 1, 1, registers, 0);
    }
};

struct TextCase {
    const char *address;
    const char *format;
    bool list;
    std::int32_t value; // held in register 40001
    const char *shown;  // nullptr: no text
    const char *stored;
};

} // namespace

TEST(RegisterToText, PlainAddressByFormatWordAndList)
{
    // The time words split a count of seconds: TIME 125 gives 2:05, TIMEMM 3725 gives the whole
    // minutes 62, and TIMESS 3725 gives the two-digit remainder 05. The format word is matched
    // after trimming and in any case.
    const TextCase cases[] = {
        {"40001", "", false, 65535, "65535", "65535"},
        {"40001", "NUMERIC", false, 65535, "65535", "65535"},
        {"40001", "NUMERIC_UNSIGNED", false, 65535, "65535", "65535"},
        {"40001", "TIME", false, 125, "2:05", "2:05"},
        {"40001", " time ", false, 90, "1:30", "1:30"},
        {"40001", "TIMEMM", false, 3725, "62", "62"},
        {"40001", "TIMEMM", false, 65535, "1092", "1092"},
        {"40001", "TIMESS", false, 3725, "05", "05"},
        {"40001", "TIMESS", false, 60, "00", "00"},
        {"40001", "TIMESS", false, 65535, "15", "15"},
        {"40002", "TIME", false, 90, "0:00", "0:00"}, // a register the store does not hold
        {"40002", "", false, 90, "0", "0"},
        {"40001", "", true, 2, "Two", "2"},
        {"40001", "TIME", true, 1, "One", "1"}, // the list comes before the format word
        {"40001", "", true, 7, "7", "7"},       // no item carries the value
        {"40000.5", "", false, 9, "0", "0"},    // register numbers round half to even: 40000
        {"40001.5", "", false, 9, "0", "0"},    // 40002
        {"40000.6", "", false, 9, "9", "9"},
    };
    for (const TextCase &c : cases) {
        OneCell block(c.address, c.format, c.list);
        const std::optional<CellTexts> texts = block.Texts(c.value);
        ASSERT_TRUE(texts.has_value()) << c.address << " " << c.format << " " << c.value;
        EXPECT_EQ(texts->shown, QLatin1String(c.shown)) << c.address << " " << c.format << " " << c.value;
        EXPECT_EQ(texts->stored, QLatin1String(c.stored)) << c.address << " " << c.format << " " << c.value;
    }
}

TEST(RegisterToText, ByteHalvesAndAddressesWithoutText)
{
    // HI is the upper byte and LO the lower: 4660 = 18 * 256 + 52. Under HI, 513 gives 2, which
    // picks the list's item Two. The suffix must be exact upper case with nothing after it.
    const TextCase cases[] = {
        {"40001/HI", "", false, 4660, "18", "18"},
        {"40001/LO", "", false, 4660, "52", "52"},
        {"40001/HI", "", false, 255, "0", "0"},
        {"40001/LO", "", false, 255, "255", "255"},
        {"40001/LO", "TIME", false, 258, "2", "2"}, // no format word and no sign for byte halves
        {"40001/LO", "", true, 258, "Two", "2"},
        {"40001/HI", "", true, 513, "Two", "2"},
        {"40001/hi", "", false, 4660, nullptr, nullptr},
        {"40001/XX", "", false, 4660, nullptr, nullptr},
        {"40001/HI ", "", false, 4660, nullptr, nullptr},
        {"abc/HI", "", false, 4660, nullptr, nullptr},
        {"/LO", "", false, 4660, nullptr, nullptr},
        {"", "", false, 4660, nullptr, nullptr},
        {"Speed", "", true, 4660, nullptr, nullptr},
        // Register numbers beyond the 32-bit range give no text rather than an overflow.
        {"99999999999", "", false, 4660, nullptr, nullptr},
        {"1e10/HI", "", false, 4660, nullptr, nullptr},
        {"-2147483649", "", true, 4660, nullptr, nullptr},
    };
    for (const TextCase &c : cases) {
        OneCell block(c.address, c.format, c.list);
        const std::optional<CellTexts> texts = block.Texts(c.value);
        ASSERT_EQ(texts.has_value(), c.shown != nullptr) << c.address;
        if (texts) {
            EXPECT_EQ(texts->shown, QLatin1String(c.shown)) << c.address << " " << c.value;
            EXPECT_EQ(texts->stored, QLatin1String(c.stored)) << c.address << " " << c.value;
        }
    }
}

TEST(RegisterToText, TextRangeComesFirst)
{
    // The cell is a list with a TIME format, yet marking it a text range from 40010 to 40011 makes
    // the range's characters both the shown and the stored text.
    OneCell block("40010", "TIME", true);
    CellRec cell = block.Cell();
    cell.IsAscii = true;
    cell.EndAddress = QStringLiteral("40011");
    block.registers.values = {{40010, 0x4142}, {40011, 0x4300}};
    const std::optional<CellTexts> texts = FUN_Register_To_Text(block.model, 1, 1, 1, block.registers, 0);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->shown, QLatin1String("ABC "));
    EXPECT_EQ(texts->stored, QLatin1String("ABC "));

    // An end address beyond the 32-bit range gives no text at all rather than falling back to the
    // list or format.
    cell.EndAddress = QStringLiteral("1e12");
    EXPECT_FALSE(FUN_Register_To_Text(block.model, 1, 1, 1, block.registers, 0).has_value());
}

TEST(RegisterToText, FormatWordsWithATextOfTheirOwn)
{
    // TIME, TIMEMM, TIMESS and NUMERIC_UNSIGNED count whatever their case or surrounding spaces.
    // NUMERIC, a word with extra characters such as TIME2, ASCII and an empty text do not.
    for (const char *word : {"TIME", "timemm", " TIMESS ", "Numeric_Unsigned"})
        EXPECT_TRUE(HasFormatWord(QLatin1String(word))) << word;
    for (const char *word : {"", "NUMERIC", "TIME2", "ASCII"})
        EXPECT_FALSE(HasFormatWord(QLatin1String(word))) << word;
}
