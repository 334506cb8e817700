// A text as the registers of one multiple-register write: the packing, the padding of a K7290
// pair, the choice of the registers and the ranges that one write cannot carry.
#include "OneBlockDownload.h"
#include "transfer/download/AsciiBlockWrite.h"
#include "transfer/download/K7290Hardware.h"
#include "transfer/download/PadTo16.h"
#include "transfer/download/TextRegisterValues.h"
#include <gtest/gtest.h>

namespace
{

using Values = QList<std::int32_t>;

// A text cell of block 1, column 1, over registers first to last.
struct TextCell : OneBlockDownload {
    TextCell(const char *first, const char *last, const char *controller = "Q103-STD")
        : OneBlockDownload(controller)
    {
        CellRec cell = Cell(1);
        cell.IsAscii = true;
        cell.Address = QLatin1String(first);
        cell.EndAddress = QLatin1String(last);
    }
    RegisterWrite Write(const QString &text) const
    {
        return AsciiBlockWrite(text, quorvex.Model.Fields(1).Cells(1, 1), IsK7290(quorvex.Model.Controller),
                               quorvex.DownloadBlocks, Fresh());
    }
};

} // namespace

TEST(TextBlockWrite, TwoCharactersPerRegisterHighByteFirst)
{
    const struct {
        QString text;
        qsizetype count;
        Values values;
    } cases[] = {
        {QStringLiteral("AB"), 1, {0x4142}},
        {QStringLiteral("ABC"), 2, {0x4142, 0x4320}},
        {QString(), 3, {0x2020, 0x2020, 0x2020}},
        {QStringLiteral("ABCDEF"), 2, {0x4142, 0x4344}},        // cut to the range
        {QStringLiteral("\u00e9A\u20ac"), 2, {0xE941, 0x8020}}, // Windows-1252 codes as unsigned bytes
        {QStringLiteral("A\u00ff"), 1, {0x41FF}},
        {QStringLiteral("AB"), 0, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextRegisterValues(c.text, c.count), c.values) << c.text.toStdString() << " " << c.count;
}

TEST(TextBlockWrite, PadTo16FillsTheCallersTextAndNeverCuts)
{
    QString abc = QStringLiteral("ABC");
    EXPECT_EQ(FUN_Pad_To_16(abc), QStringLiteral("ABC             "));
    EXPECT_EQ(abc, QStringLiteral("ABC             "));
    QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(FUN_Pad_To_16(twenty), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    QString empty;
    EXPECT_EQ(FUN_Pad_To_16(empty), QString(16, QLatin1Char(' ')));
}

TEST(TextBlockWrite, TheCellsOwnRange)
{
    const RegisterWrite abc = TextCell("40001", "40002").Write(QStringLiteral("ABC"));
    EXPECT_FALSE(abc.Refused());
    EXPECT_EQ(abc.first, 40001);
    EXPECT_EQ(abc.values, (Values{0x4142, 0x4320}));
    EXPECT_EQ(TextCell("40001", "40123").Write(QString()).values.size(), 123);
}

TEST(TextBlockWrite, RangesThatOneWriteCannotCarryAreRefused)
{
    const struct {
        const char *first, *last, *refusal;
    } cases[] = {
        {"40001", "", "The text range 40001- has no end address"},
        {"40001", "  ", "The text range 40001-   has no end address"},
        {"40002", "40001", "The text range 40002-40001 ends before it starts"},
        {"40001", "40124", "The text range 40001-40124 spans more than the 123 registers one write carries"},
        {"40001", "1e20", "The text range 40001-1e20 is not a run of register numbers"},
    };
    for (const auto &c : cases) {
        const RegisterWrite write = TextCell(c.first, c.last).Write(QStringLiteral("AB"));
        EXPECT_EQ(write.refusal, QLatin1String(c.refusal)) << c.first << "-" << c.last;
        EXPECT_TRUE(write.values.isEmpty());
    }
}

// On K7290 hardware the text range that holds the cell is written whole; the text goes to the
// cell's own registers and the others keep what the controller holds, so that the other cells'
// texts of the range stay where they are.
TEST(TextBlockWrite, K7290TextRangeKeepsTheOtherTextsOfTheRange)
{
    TextCell cell("40203", "40204", "K7290-32");
    cell.AddRange("40201", "40206", 0); // not a text range
    cell.AddRange("40201", "40206", 2);
    cell.AddRange("40201", "40210", 2); // overlaps: the first holding the cell is taken
    for (std::int32_t reg = 40201; reg <= 40206; ++reg)
        cell.Read(reg, 0x5858);
    const RegisterWrite write = cell.Write(QStringLiteral("ABC"));
    EXPECT_EQ(write.first, 40201);
    EXPECT_EQ(write.values, (Values{0x5858, 0x5858, 0x4142, 0x4320, 0x5858, 0x5858}));

    // A pair reaches beyond the cell's own registers and is cut at the range's end.
    EXPECT_EQ(cell.Write(QStringLiteral("ABCDEFGHIJ")).values,
              (Values{0x5858, 0x5858, 0x4142, 0x4344, 0x4546, 0x4748}));
}

TEST(TextBlockWrite, K7290TextRangeMergesOnlyWithRegistersReadInThisDownload)
{
    TextCell cell("40203", "40204", "K7290-32");
    cell.AddRange("40201", "40206", 2);
    cell.Read(40201, 0x5858);
    cell.store.values[40202] = 0x5858; // in the store, but not read in this download
    EXPECT_EQ(
        cell.Write(QStringLiteral("AB")).refusal,
        QLatin1String("Register 40202 of the download range 40201-40206 was not read from the controller"));
}

TEST(TextBlockWrite, K7290WithoutATextRangeWritesTheCellsOwnRange)
{
    TextCell cell("40203", "40204", "K7290-32");
    cell.AddRange("40301", "40310", 2);
    const RegisterWrite write = cell.Write(QStringLiteral("ABCDEF"));
    EXPECT_EQ(write.first, 40203);
    EXPECT_EQ(write.values, (Values{0x4142, 0x4344}));
}
