// What the download sends for one data cell, decided by its address, flags, format, the column's
// negative format and the hardware; and what it refuses to send.
#include "OneBlockDownload.h"
#include <gtest/gtest.h>

namespace
{

using Kind = CellDownloadPlan::Kind;
using Values = QList<std::int32_t>;

// One data cell as a case gives it; the defaults (no format, no negative format, not a list) let
// most cases name only an address and a text.
struct CellCase {
    const char *address;
    const char *text;
    const char *format = "";
    const char *bits = ""; // the column's BitsNegativeFormat
    bool list = false;
};

// Cell (1, 1) of a one-block model set as the case says.
void SetCell(OneBlockDownload &t, const CellCase &c)
{
    // Each of the five fields is written on every call, so when a test reuses one fixture, nothing
    // of these fields carries over from the case before.
    CellRec cell = t.Cell(1);
    cell.Address = QLatin1String(c.address);
    cell.Text = QLatin1String(c.text);
    cell.Format = QLatin1String(c.format);
    cell.BitsNegativeFormat = QLatin1String(c.bits);
    cell.IsList = c.list;
}

// Failure messages name the case by its texts; the list flag is left out, so two cases that differ
// only in it read alike.
std::string Describe(const CellCase &c)
{
    return std::string(c.address) + " '" + c.text + "' format '" + c.format + "' bits '" + c.bits + "'";
}

// Off K7290 hardware: one single-register write, or a refusal.
struct SingleCase {
    // A non-null refusal means the plan must be refused with exactly that text; reg and value are
    // then not checked.
    CellCase cell;
    std::int32_t reg;
    std::int32_t value;
    const char *refusal = nullptr;
};

// Off K7290 every accepted cell is one register with one value, so first and values are compared
// directly; on a wrong kind the plan's own refusal is printed to show why.
void ExpectSingle(OneBlockDownload &t, const SingleCase &c)
{
    SetCell(t, c.cell);
    const CellDownloadPlan plan = t.Plan();
    if (c.refusal != nullptr) {
        EXPECT_EQ(plan.kind, Kind::Refused) << Describe(c.cell);
        EXPECT_EQ(plan.refusal, QLatin1String(c.refusal)) << Describe(c.cell);
        return;
    }
    EXPECT_EQ(plan.kind, Kind::SingleRegister) << Describe(c.cell) << " " << plan.refusal.toStdString();
    EXPECT_EQ(plan.first, c.reg) << Describe(c.cell);
    EXPECT_EQ(plan.values, Values{c.value}) << Describe(c.cell);
}

// Registers 40001 (0x234) and 40002 (12 minutes 5 seconds) were read in this download; 40003 is in
// the store from an earlier connection only.
struct PlainHardware : OneBlockDownload {
    // 0x234 gives a high byte 0x02 and a low byte 0x34 for the byte-half cases; 725 seconds lets
    // the minutes and seconds cases merge into 12 minutes 5 seconds. 40003 being only in the store
    // is what makes the cases that name it refused.
    PlainHardware()
    {
        Read(40001, 0x234);
        Read(40002, 725);
        store.values[40003] = 725;
    }
};

} // namespace

TEST(CellDownloadPlan, SingleWritesOffK7290)
{
    // Worked numbers: TIMEMM 5 over 725 is 5*60+5 = 305, TIMESS 30 is 12*60+30 = 750 and TIMEMM
    // 1092 is 1092*60+5 = 65525. An 8-bit negative format sets the value of bit 8, 128, so -5
    // becomes 128+5 = 133 and -127 becomes 255. At 16 bits or more, -5 becomes 65536-5 = 65531,
    // and " 20 " acts as 16. Formats are matched trimmed and in any case. An unsigned format
    // refuses a negative value even when a negative format is set.
    const SingleCase cases[] = {
        {{"40001", "5"}, 40001, 5},
        {{"40001", "2.5"}, 40001, 2}, // halves to even
        {{"40001", "3.5"}, 40001, 4},
        {{"40001", "-5"}, 40001, -5}, // no negative format: the control writes the two's complement
        {{"40001", "-32768"}, 40001, -32768},
        {{"40001", "65535"}, 40001, 65535},
        {{"40001", "2", "", "", true}, 40001, 2},
        {{"40001", "2", "TIME", "8", true}, 40001, 2}, // a list comes before format and sign
        {{"40001", "1:30", " time "}, 40001, 90},
        {{"40002", "5", "TIMEMM"}, 40002, 305},
        {{"40002", "30", "timess "}, 40002, 750},
        {{"40002", "1092", "TIMEMM"}, 40002, 65525},
        {{"40002", "59", "TIMESS"}, 40002, 779},
        {{"40001", "65535", "NUMERIC_UNSIGNED"}, 40001, 65535},
        {{"40001", "-5", "", "8"}, 40001, 133},
        {{"40001", "-127", "", "8"}, 40001, 255},
        {{"40001", "-5", "", "8.0"}, 40001, 133},
        {{"40001", "-5", "", "7.5"}, 40001, 133}, // read as the grid reads it: bit 8
        {{"40001", "-5", "", "1"}, 40001, 0, "The value -5 does not fit the column's 1-bit negative format"},
        {{"40001", "-5", "", "16"}, 40001, 65531},
        {{"40001", "-5", "", " 20 "}, 40001, 65531},
        {{"40001", "-32768", "", "16"}, 40001, 32768},
        {{"40001", "5", "", "8"}, 40001, 5}, // not negative: no negative format
        {{"40001", "-5", "", "  "}, 40001, -5},
        {{"40001", "-5", "NUMERIC_UNSIGNED", "8"}, 40001, 0, "The value -5 does not fit a register"},
    };
    // Each case gets a fresh fixture, so no case sees the model or registers of another.
    for (const SingleCase &c : cases) {
        PlainHardware t;
        ExpectSingle(t, c);
    }
}

TEST(CellDownloadPlan, ByteHalvesKeepTheOtherByteAsRead)
{
    // Only the named byte changes: HI 3 over 0x234 keeps the low 0x34 and gives 0x334. The suffix
    // must be exactly /HI or /LO, so lower case or a trailing blank is refused. A byte half needs
    // its register read in this download, not just held in the store.
    const SingleCase cases[] = {
        {{"40001/HI", "3"}, 40001, 0x334},
        {{"40001/LO", "7"}, 40001, 0x207},
        {{"40001/HI", "255"}, 40001, 0xFF34},
        {{"40001/LO", "0"}, 40001, 0x200},
        {{"40001/HI", "256"}, 0, 0, "The high byte 256 does not fit 0 to 255"},
        {{"40001/LO", "-1"}, 0, 0, "The low byte -1 does not fit 0 to 255"},
        {{"40001/hi", "3"}, 0, 0, "The address 40001/hi is neither a register nor its HI or LO byte"},
        {{"40001/HI ", "3"}, 0, 0, "The address 40001/HI  is neither a register nor its HI or LO byte"},
        {{"x/LO", "3"}, 0, 0, "The address x/LO is neither a register nor its HI or LO byte"},
        {{"40003/HI", "3"}, 0, 0, "Register 40003 was not read from the controller"},
    };
    for (const SingleCase &c : cases) {
        PlainHardware t;
        ExpectSingle(t, c);
    }
}

// Values that do not fit the register, or their part of it, are refused rather than cut.
TEST(CellDownloadPlan, ValuesThatDoNotFitAreRefused)
{
    // Taken with the cases above, a plain register takes -32768 to 65535. TIME 1200:00 is 72000
    // seconds, too many. TIMEMM 1093 over 725 would be 1093*60+5 = 65585. A fraction rounds
    // without a format, but TIMEMM and TIMESS refuse it.
    const SingleCase cases[] = {
        {{"40001", "65536"}, 0, 0, "The value 65536 does not fit a register"},
        {{"40001", "-32769"}, 0, 0, "The value -32769 does not fit a register"},
        {{"40001", "1e20"}, 0, 0, "The value 1e20 does not fit a register"},
        {{"40001", "2", "", "", true}, 40001, 2},
        {{"40001", "70000", "", "", true}, 0, 0, "The value 70000 does not fit a register"},
        {{"40001", "-1", "NUMERIC_UNSIGNED"}, 0, 0, "The value -1 does not fit a register"},
        {{"40001", "1200:00", "TIME"}, 0, 0, "The value 1200:00 does not fit a register"},
        {{"40001", "99999999:00", "TIME"}, 0, 0, "The value 99999999:00 does not fit a register"},
        {{"40002", "1093", "TIMEMM"}, 0, 0, "The minutes 1093 do not fit the register beside its seconds"},
        {{"40002", "-1", "TIMEMM"}, 0, 0, "The minutes -1 do not fit the register beside its seconds"},
        {{"40002", "60", "TIMESS"}, 0, 0, "The seconds 60 do not fit the register beside its minutes"},
        {{"40002", "-1", "TIMESS"}, 0, 0, "The seconds -1 do not fit the register beside its minutes"},
        {{"40002", "2.5", "TIMEMM"}, 0, 0, "The value 2.5 is not a whole number"},
        {{"40002", "abc", "TIMEMM"}, 0, 0, "The value abc is not a number"},
        {{"40002", "1e20", "TIMESS"}, 0, 0, "The value 1e20 is not a whole number"},
        {{"40003", "5", "TIMEMM"}, 0, 0, "Register 40003 was not read from the controller"},
        {{"40001", "-128", "", "8"}, 0, 0, "The value -128 does not fit the column's 8-bit negative format"},
        {{"40001", "-32769", "", "16"}, 0, 0, "The value -32769 does not fit a register"},
        {{"40001", "-5", "", "0"},
         0,
         0,
         "The negative format 0 of the column is neither a bit count from 1 to 15 nor 16 or more"},
        {{"40001", "-5", "", "eight"},
         0,
         0,
         "The negative format eight of the column is neither a bit count from 1 to 15 nor 16 or more"},
    };
    for (const SingleCase &c : cases) {
        PlainHardware t;
        ExpectSingle(t, c);
    }
}

TEST(CellDownloadPlan, AddressesThatNameNoRegisterAreRefused)
{
    // An empty address, a word and a number too large to be a register are each refused with their
    // own text, with or without a byte suffix.
    const SingleCase cases[] = {
        {{"", "5"}, 0, 0, "The cell has no address"},
        {{"abc", "5"}, 0, 0, "The address abc is not a register"},
        {{"1e20", "5"}, 0, 0, "The address 1e20 is not a register number"},
        {{"1e20/HI", "5"}, 0, 0, "The address 1e20/HI is not a register number"},
    };
    for (const SingleCase &c : cases) {
        PlainHardware t;
        ExpectSingle(t, c);
    }
}

// Skip-list entries are trimmed, and a listed cell is skipped before its text is parsed, so abc
// under TIMEMM is never refused. An empty address still is, and 40002/HI skips only that byte
// half.
TEST(CellDownloadPlan, TheSkipListComesFirst)
{
    PlainHardware t;
    t.NotDownloadable(" 40001 ");
    t.NotDownloadable("40002/HI");
    SetCell(t, {"40001", "abc", "TIMEMM"});
    EXPECT_EQ(t.Plan().kind, Kind::NotDownloadable);
    SetCell(t, {"", "5"});
    EXPECT_EQ(t.Plan().kind, Kind::Refused);
    SetCell(t, {"40002", "5"});
    EXPECT_EQ(t.Plan().kind, Kind::SingleRegister) << "40002/HI does not skip 40002";
    SetCell(t, {"40002/HI", "5"});
    EXPECT_EQ(t.Plan().kind, Kind::NotDownloadable);
}

namespace
{

// K7290 hardware with a numeric range 40001-40004 and a message-list range 40011-40014, all read.
struct K7290Hardware : OneBlockDownload {
    // The third argument of AddRange picks the kind of range: 0 gives the numeric range and 1 the
    // message-list range, as the refusals below name them. The loop reads 40001 to 40004 as 10,
    // 20, 30 and 40, then 40003 is read again as 725 for the time cases.
    K7290Hardware() : OneBlockDownload("K7290-32")
    {
        AddRange("40001", "40004", 0);
        AddRange("40011", "40014", 1);
        for (std::int32_t reg = 40001; reg <= 40004; ++reg)
            Read(reg, 10 * (reg - 40000));
        Read(40003, 725);
        for (std::int32_t reg = 40011; reg <= 40014; ++reg)
            Read(reg, 0x234);
        Read(40020, 0x234); // in no range
    }
};

struct RangeCase {
    // A null refusal expects the plan's refusal to be empty, since a null and an empty QString
    // compare equal.
    CellCase cell;
    Kind kind;
    std::int32_t first;
    Values values;
    const char *refusal = nullptr;
};

} // namespace

TEST(CellDownloadPlan, K7290WritesWholeDownloadRanges)
{
    // A plain register is sent as its whole numeric range, from the first register, with the other
    // registers as read; a byte half needs a message-list range. In a range write, -5 goes as its
    // 16-bit two's complement, 65531.
    const RangeCase cases[] = {
        {{"40002", "5"}, Kind::RegisterRange, 40001, {10, 5, 725, 40}},
        {{"40002", "-5"}, Kind::RegisterRange, 40001, {10, 65531, 725, 40}},
        {{"40002", "1:30", "TIME"}, Kind::RegisterRange, 40001, {10, 90, 725, 40}},
        {{"40003", "5", "TIMEMM"}, Kind::RegisterRange, 40001, {10, 20, 305, 40}},
        {{"40003", "30", "TIMESS"}, Kind::RegisterRange, 40001, {10, 20, 750, 40}},
        {{"40003", "5x", "TIMEMM"}, Kind::Refused, 0, {}, "The value 5x is not a number"},
        {{"40002", "65535", "NUMERIC_UNSIGNED"}, Kind::RegisterRange, 40001, {10, 65535, 725, 40}},
        {{"40012/LO", "7"}, Kind::RegisterRange, 40011, {0x234, 0x207, 0x234, 0x234}},
        {{"40014/HI", "3"}, Kind::RegisterRange, 40011, {0x234, 0x234, 0x234, 0x334}},
        // A negative format and a list are single writes on any hardware.
        {{"40002", "-5", "", "8"}, Kind::SingleRegister, 40002, {133}},
        {{"40020", "2", "", "", true}, Kind::SingleRegister, 40020, {2}},
        {{"40020", "5"}, Kind::Refused, 0, {}, "No numeric download range holds register 40020"},
        {{"40002/LO", "7"}, Kind::Refused, 0, {}, "No message-list download range holds register 40002"},
        {{"40020/HI", "7"}, Kind::Refused, 0, {}, "No message-list download range holds register 40020"},
        {{"40002", "-32769"}, Kind::Refused, 0, {}, "The value -32769 does not fit a register"},
        {{"40002", "-5", "NUMERIC_UNSIGNED"}, Kind::Refused, 0, {}, "The value -5 does not fit a register"},
        {{"40012/HI", "300"}, Kind::Refused, 0, {}, "The high byte 300 does not fit 0 to 255"},
        {{"40003", "7.5", "TIMEMM"}, Kind::Refused, 0, {}, "The value 7.5 is not a whole number"},
        {{"40003", "60", "TIMESS"},
         Kind::Refused,
         0,
         {},
         "The seconds 60 do not fit the register beside its minutes"},
    };
    // A fresh fixture per case, so each range starts from the values read in the constructor.
    for (const RangeCase &c : cases) {
        K7290Hardware t;
        SetCell(t, c.cell);
        const CellDownloadPlan plan = t.Plan();
        EXPECT_EQ(plan.kind, c.kind) << Describe(c.cell) << " " << plan.refusal.toStdString();
        EXPECT_EQ(plan.first, c.first) << Describe(c.cell);
        EXPECT_EQ(plan.values, c.values) << Describe(c.cell);
        EXPECT_EQ(plan.refusal, QLatin1String(c.refusal)) << Describe(c.cell);
    }
}

TEST(CellDownloadPlan, K7290RangeRegistersNotReadInThisDownloadAreNeverSent)
{
    K7290Hardware t;
    // With only 40002 read again, a range write is refused at the first unread register of its
    // range (40001), while TIMEMM on 40003 is refused first for its own register.
    t.read.Clear(); // the store still holds every value
    t.Read(40002, 20);
    SetCell(t, {"40002", "5"});
    EXPECT_EQ(
        t.Plan().refusal,
        QLatin1String("Register 40001 of the download range 40001-40004 was not read from the controller"));
    SetCell(t, {"40003", "5", "TIMEMM"});
    EXPECT_EQ(t.Plan().refusal, QLatin1String("Register 40003 was not read from the controller"));
}

namespace
{

// Texts "ABC" in column 2 and "DEF" in column 3 over registers 40201-40208 and 40209-40216, in a
// text range 40201-40216; column 1 holds a number.
struct TextRow : OneBlockDownload {
    // Each text spans 8 registers, 16 characters; range kind 2 covers both texts, 40201 to 40216,
    // and the number in column 1 lies outside it.
    explicit TextRow(const char *controller) : OneBlockDownload(controller)
    {
        SetText(2, "40201", "40208", "ABC");
        SetText(3, "40209", "40216", "DEF");
        Cell(1).Address = QStringLiteral("40001");
        Cell(1).Text = QStringLiteral("5");
        AddRange("40201", "40216", 2);
    }
    void SetText(int c, const char *first, const char *last, const char *text)
    {
        // Cell takes a column of the block's one data row.
        CellRec cell = Cell(c);
        cell.IsAscii = true;
        cell.Address = QLatin1String(first);
        cell.EndAddress = QLatin1String(last);
        cell.Text = QLatin1String(text);
    }
};

// Packs 16 characters two to a register, first character in the high byte: "AB" is 65*256+66 =
// 16706. The argument must hold at least 16 characters, so callers pass texts padded with blanks.
Values Text(const char *sixteen)
{
    Values values;
    for (int i = 0; i < 16; i += 2)
        values.append(sixteen[i] * 256 + sixteen[i + 1]);
    return values;
}

} // namespace

TEST(CellDownloadPlan, K7290TextsGoInPairsPaddedTo16)
{
    // On K7290 the left text plans both texts as one 16-register write from 40201, each padded
    // with blanks to 16 characters; padded carries those texts, while the model keeps "ABC".
    TextRow t("K7290-16");
    const CellDownloadPlan pair = t.Plan(2);
    EXPECT_EQ(pair.kind, Kind::TextBlock);
    EXPECT_EQ(pair.first, 40201);
    EXPECT_EQ(pair.values, Text("ABC             ") + Text("DEF             "));
    ASSERT_TRUE(pair.padded.has_value());
    EXPECT_EQ(pair.padded->cellText, QStringLiteral("ABC             "));
    EXPECT_EQ(pair.padded->neighbourText, QStringLiteral("DEF             "));
    EXPECT_EQ(t.Cell(2).Text, QStringLiteral("ABC")) << "the plan leaves the model as it is";

    // The right text is planned as written with its left neighbour; once that neighbour is not
    // downloaded, or is not a text, the right text is refused.
    EXPECT_EQ(t.Plan(3).kind, Kind::WrittenWithNeighbour);
    t.quorvex.Model.Fields(1).Cells.Header(2).Modifiable = false; // column 2 is not downloaded
    EXPECT_EQ(
        t.Plan(3).refusal,
        QLatin1String("A text in the last column is written with a text to its left, and there is none"));
    t.Cell(2).IsAscii = false;
    t.quorvex.Model.Fields(1).Cells.Header(2).Modifiable = true;
    EXPECT_EQ(t.Plan(3).kind, Kind::Refused);
}

TEST(CellDownloadPlan, TextsOffK7290GoOneByOne)
{
    // Each text goes alone from its own first register, padded to 16 characters in the values,
    // with no padded texts to report.
    TextRow t("K7290"); // none of the three K7290 names
    const CellDownloadPlan own = t.Plan(3);
    EXPECT_EQ(own.kind, Kind::TextBlock);
    EXPECT_EQ(own.first, 40209);
    EXPECT_EQ(own.values, Text("DEF             "));
    EXPECT_FALSE(own.padded.has_value());
    t.Cell(3).EndAddress.clear();
    EXPECT_EQ(t.Plan(3).refusal, QLatin1String("The text range 40209- has no end address"));
}

TEST(CellDownloadPlan, K7290PairThatCannotBeSentLeavesTheTextsUnpadded)
{
    TextRow t("K7290-64");
    // An end before the start refuses the pair, and no padded texts are reported.
    t.Cell(2).EndAddress = QStringLiteral("40200");
    const CellDownloadPlan plan = t.Plan(2);
    EXPECT_EQ(plan.refusal, QLatin1String("The text range 40201-40200 ends before it starts"));
    EXPECT_FALSE(plan.padded.has_value());
}
