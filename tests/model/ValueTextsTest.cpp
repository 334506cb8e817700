/*
 * Checks the conversions between stored values and the texts shown for them. It covers minutes as
 * h:mm and back, colour names to packed values, registers to two characters each, and message list
 * values to item texts and back. The message list cases read a template through ModelHarness.
 * FakeRegisters answers register reads from a hash, with 0 for any register not set, and counts
 * the reads.
 */
#include "model/valuetexts/ColorFromName.h"
#include "model/valuetexts/MessageListText.h"
#include "model/valuetexts/RegistersToAscii.h"
#include "model/valuetexts/TimeText.h"
#include "runtime/WholeNumber.h"
#include "tests/support/ModelHarness.h"
#include <QHash>
#include <gtest/gtest.h>

TEST(ValueTexts, MinutesToText)
{
    const struct {
        std::int32_t minutes;
        const char *text;
    } cases[] = {{0, "0:00"},    {5, "0:05"},    {65, "1:05"},    {1500, "25:00"}, {-5, "0:-5"},
                 {-65, "-1:-5"}, {-60, "-1:00"}, {-70, "-1:-10"}, {90, "1:30"}};
    // Hours and minutes each keep the sign of the total. -65 gives -1 hour and -5 minutes, so
    // "-1:-5". -5 gives "0:-5" because the hour part is 0.
    for (const auto &c : cases)
        EXPECT_EQ(FUN_Minutes_To_Text(c.minutes), QLatin1String(c.text)) << c.minutes;
}

// Hours may be fractional, so "1.5:0" is 90. Minutes are rounded half to even: "0:0.5" gives 0,
// "0:1.5" gives 2 and "0:2.5" gives 2. "-1:30" is -60 plus 30, or -30.
TEST(ValueTexts, TextToMinutesAndValidTimes)
{
    const struct {
        const char *text;
        std::int32_t minutes;
        bool valid;
    } cases[] = {
        {"1:30", 90, true}, {":45", 45, false},  {"2:", 120, false},     {"1.5:0", 90, true},
        {"0:1.5", 2, true}, {"0:0.5", 0, true},  {"0:2.5", 2, true},     {"1:2:3", 62, false},
        {"a:b", 0, false},  {"90", 0, false},    {"-1:30", -30, true},   {"-1:-5", -65, true},
        {"0:-5", -5, true}, {"1:75", 135, true}, {" 1 : 30 ", 90, true}, {"", 0, false},
    };
    for (const auto &c : cases) {
        // FUN_Text_To_Minutes still reads a value from ":45", "2:" and "1:2:3".
        // FUN_Valid_Time_Text refuses them, so the two calls must be used together.
        EXPECT_EQ(FUN_Text_To_Minutes(QLatin1String(c.text)), c.minutes) << c.text;
        EXPECT_EQ(FUN_Valid_Time_Text(QLatin1String(c.text)), c.valid) << c.text;
    }
    // 99999999 hours is past 32 bits once multiplied by 60, so the conversion throws instead of
    // wrapping.
    EXPECT_THROW(FUN_Text_To_Minutes(QStringLiteral("99999999:0")), OverflowError);
    // Every value written by FUN_Minutes_To_Text, negative ones included, must read back to the
    // same minutes.
    for (std::int32_t minutes : {-1000, -65, -5, 0, 7, 59, 61, 6000})
        EXPECT_EQ(FUN_Text_To_Minutes(FUN_Minutes_To_Text(minutes)), minutes) << "reads back " << minutes;
}

// A value packs red, plus 256 times green, plus 65536 times blue. Names are matched after trimming
// spaces and without case, and "0" gives white. A leading tab, an empty name or an unknown name
// such as "CYAN" gives 0.
TEST(ValueTexts, ColourNames)
{
    const struct {
        const char *name;
        std::int32_t value;
    } cases[] = {
        {" red ", 255},
        {"Black", 64 + 256 * 64 + 65536 * 64},
        {"0", 0xFFFFFF},
        {"WHITE", 0xFFFFFF},
        {"yellow", 255 + 256 * 255 + 65536 * 192},
        {"BLUE", 65536 * 192},
        {"green", 128 + 256 * 255 + 65536 * 128},
        {"ORANGE", 255 + 256 * 192 + 65536 * 128},
        {"purple", 255 + 256 * 128 + 65536 * 255},
        {"CYAN", 0},
        {"", 0},
        {"\tRED", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FUN_Color_From_Name(QLatin1String(c.name)), c.value) << c.name;
}

namespace
{

class FakeRegisters : public RegisterSource
{
public:
    // The first argument is ignored. Each call counts one read and returns the hashed value, or 0
    // when the register was never set.
    std::int32_t Valor_analoga(std::int32_t, std::int32_t direc) const override
    {
        ++reads;
        return values.value(direc, 0);
    }
    QHash<std::int32_t, std::int32_t> values;
    // Mutable so the const override can count reads.
    mutable long long reads = 0;
};

} // namespace

TEST(ValueTexts, TextRegisters)
{
    const struct {
        std::int32_t first, last;
        const char *text;
        const char *withBlanks; // a byte without a character read as a blank
    } cases[] = {
        {40001, 40003, "ABC---", "ABC   "}, {40003, 40001, "", ""},     {40004, 40004, "-A", " A"},
        {40005, 40005, "\xe9-", "\xe9 "},   {40003, 40003, "--", "  "}, {40006, 40007, "    ", "    "},
        {40008, 40008, "--", "  "},
    };
    FakeRegisters registers;
    // The separators of a document line show as the blanks it would save; a value above 16 bits
    // has a high byte out of range.
    registers.values = {{40001, 0x4142}, {40002, 0x4300}, {40004, 65},     {40005, 0xE900},
                        {40006, 0x2C3B}, {40007, 0x0D0A}, {40008, 0x10000}};
    // Each register gives two characters, high byte first. A zero byte shows as "-", or as the
    // blank given in the second call. 40001 and 40002, then the unset 40003, give "ABC---", and a
    // first register past the last gives an empty text.
    for (const auto &c : cases) {
        EXPECT_EQ(FUN_Registers_To_Ascii(registers, 0, c.first, c.last), QString::fromLatin1(c.text))
            << c.first << "-" << c.last;
        EXPECT_EQ(FUN_Registers_To_Ascii(registers, 0, c.first, c.last, ' '),
                  QString::fromLatin1(c.withBlanks))
            << c.first << "-" << c.last;
    }
}

TEST(ValueTexts, TextRegistersRangeIsCutToTheLargestStore)
{
    FakeRegisters registers;
    // A range up to the largest 32-bit number is cut so that only LargestRegisterStore registers
    // are read, giving two characters each.
    const QString text = FUN_Registers_To_Ascii(registers, 0, 1, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(registers.reads, LargestRegisterStore);
    EXPECT_EQ(text.size(), 2 * LargestRegisterStore);
}

TEST(ValueTexts, MessageListLookups)
{
    ModelHarness h;
    // Row 1 has three cells. The cells at 40001 and 40002 are lists; the cell at 40003 has no
    // list.
    ASSERT_TRUE(h.Template("[CONFIGURATION_FIELDS]\nFIELD_1_RC=1,3\n[FIELD_1_CONFIGURATION]\n"
                           "ROWADDRESS_1=40001,40002,40003\n[FIELD_1_MESSAGES]\n"
                           "ADDRESS_40001=(1)One,(2)Two,(2)Again\n"
                           "ADDRESS_40002=(1)2,(2)Two,(3)\n")
                    .Fits());
    const ModelRec &model = h.quorvex.Model;
    const struct {
        int col;
        std::int32_t value;
        const char *text;
        const char *shown; // ListValueText: a value no item has as its number
    } toText[] = {{1, 2, "Two", "Two"}, {1, 9, "", "9"},  {1, 0, "", "0"},
                  {1, -7, "", "-7"},    {2, 1, "2", "2"}, {2, 3, "", ""}};
    // FUN_List_Text_From_Value gives the first item with that number, so "Two" rather than
    // "Again", or an empty text. ListValueText falls back to the number itself, except where a
    // matching item such as "(3)" has an empty text.
    for (const auto &c : toText) {
        EXPECT_EQ(FUN_List_Text_From_Value(model, 1, 1, c.col, c.value), QLatin1String(c.text)) << c.value;
        EXPECT_EQ(ListValueText(model, 1, 1, c.col, c.value), QLatin1String(c.shown)) << c.value;
    }
    const struct {
        int col;
        const char *text;
        std::int32_t value;
    } toValue[] = {{1, " two ", 2},
                   {1, "TWO", 2},
                   {1, "2", 2},
                   {1, "2.0", 2},
                   {1, "2.5", 0},
                   {1, "Three", 0},
                   {1, "", 0},
                   {2, "2", 1},
                   {2, "", 0},
                   {2, "3", 3},
                   // A number no item has keeps it, when whole and within 32 bits.
                   {1, "9", 9},
                   {1, " -7 ", -7},
                   {1, "65535", 65535},
                   {1, "9.5", 0},
                   {1, "1e10", 0},
                   {1, "2147483647", 2147483647}};
    // Text is matched to item texts first, trimmed and without case, then read as a number. In
    // column 2, "2" is item 1's text, so it gives 1. "2.0" gives 2, but "2.5" and "" give 0, even
    // with an empty-text item present.
    for (const auto &c : toValue)
        EXPECT_EQ(FUN_Default_List_Value(model, 1, 1, c.col, QLatin1String(c.text)), c.value) << c.text;
    // Column 3, row 2 and block 101 each throw SubscriptOutOfRange rather than giving a default.
    EXPECT_THROW(FUN_List_Text_From_Value(model, 1, 1, 3, 0), SubscriptOutOfRange) << "not a list cell";
    EXPECT_THROW(ListValueText(model, 1, 1, 3, 0), SubscriptOutOfRange) << "not a list cell";
    EXPECT_THROW(FUN_Default_List_Value(model, 1, 2, 1, QString()), SubscriptOutOfRange) << "no such row";
    EXPECT_THROW(FUN_Default_List_Value(model, 101, 1, 1, QString()), SubscriptOutOfRange) << "no such block";
}
