// A format word and a column's negative format mean one thing to the grid's text of a register, to
// the live edit's register value and to the download's, whatever the letter case of the template.
#include "OneBlockDownload.h"
#include "values/editing/TextToRegister.h"
#include "values/editing/TypedValueCommit.h"
#include "values/registers/RegisterReadTexts.h"
#include <gtest/gtest.h>

namespace
{

// Cell (1, 1) of a NUMERIC column on register 40001, which holds `held` (read in this download).
struct FormatCell : OneBlockDownload {
    FormatCell(const char *format, const char *bits, std::int32_t held)
    {
        CellRec cell = Cell(1);
        cell.ColType = QStringLiteral("NUMERIC");
        cell.Address = QStringLiteral("40001");
        cell.Format = QLatin1String(format);
        cell.BitsNegativeFormat = QLatin1String(bits);
        Read(40001, held);
    }

    // What the grid shows of the register.
    QString Shown() const
    {
        const std::optional<CellTexts> texts =
            RegisterReadTexts(quorvex.Model, 1, 1, 1, store, 0, CellAddressOf(QStringLiteral("40001")));
        return texts ? texts->shown : QStringLiteral("(none)");
    }

    // The register value that the live edit of `typed` writes, or its refusal.
    QString Edited(const char *typed)
    {
        const ConstCellRec cell = Cell(1);
        const TypedValueCommit commit = TypedValueCommitOf(cell, QLatin1String(typed));
        if (commit.refused)
            return commit.message;
        const WriteTarget write = commit.write == TypedValueCommit::Write::Minutes
                                      ? MinutesToRegister(cell, commit.minutes, commit.stored, store, 0)
                                      : FUN_Text_To_Register(commit.shown, cell, store, 0).write;
        return write.target ? QString::number(write.target->Value) : write.refusal;
    }

    // The register value that the download of the cell holding `text` writes, or its refusal.
    QString Downloaded(const char *text)
    {
        Cell(1).Text = QLatin1String(text);
        const CellDownloadPlan plan = Plan();
        return plan.kind == CellDownloadPlan::Kind::SingleRegister ? QString::number(plan.values.value(0))
                                                                   : plan.refusal;
    }
};

struct WordCase {
    const char *format;
    const char *shown; // of the register holding 725: 12 minutes 5 seconds, or 12:05 as minutes
    const char *typed;
    const char *written; // by the edit and the download alike
};

TEST(FormatWord, TheGridTheEditAndTheDownloadReadAWordInAnyLetterCase)
{
    const WordCase cases[] = {
        {"TIME", "12:05", "1:30", "90"},
        {"time", "12:05", "1:30", "90"},
        {"Time", "12:05", "1:30", "90"},
        {" time ", "12:05", "1:30", "90"},
        {"TIMEMM", "12", "5", "305"},
        {"timemm", "12", "5", "305"},
        {"TimeMM", "12", "5", "305"},
        {" timemm ", "12", "5", "305"},
        {"TIMESS", "05", "30", "750"},
        {"timess", "05", "30", "750"},
        {"TimeSS ", "05", "30", "750"},
        {"NUMERIC_UNSIGNED", "725", "40000", "40000"},
        {"numeric_unsigned", "725", "40000", "40000"},
        {"Numeric_Unsigned", "725", "40000", "40000"},
        {" numeric_unsigned ", "725", "40000", "40000"},
        // No format word of its own: a plain number.
        {"", "725", "-5", "-5"},
        {"NUMERIC", "725", "-5", "-5"},
        {"ascii", "725", "-5", "-5"},
        {"\ttime", "725", "-5", "-5"},
    };
    for (const WordCase &c : cases) {
        SCOPED_TRACE(std::string("format '") + c.format + "'");
        FormatCell cell(c.format, "", 725);
        EXPECT_EQ(cell.Shown(), QLatin1String(c.shown));
        EXPECT_EQ(cell.Edited(c.typed), QLatin1String(c.written));
        EXPECT_EQ(cell.Downloaded(c.typed), QLatin1String(c.written));
    }
}

TEST(FormatWord, TheGridTheEditAndTheDownloadReadANegativeFormatAlike)
{
    const struct {
        const char *bits;
        std::int32_t held;
        const char *shown;
        const char *typed;
        const char *written;
    } cases[] = {
        {"8", 133, "-5", "-5", "133"},      {"7.5", 133, "-5", "-5", "133"}, // half to even: bit 8
        {"8.4", 133, "-5", "-5", "133"},    {" 16 ", 65531, "-5", "-5", "65531"},
        {"20", 65531, "-5", "-5", "65531"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("bits '") + c.bits + "'");
        FormatCell cell("", c.bits, c.held);
        EXPECT_EQ(cell.Shown(), QLatin1String(c.shown));
        EXPECT_EQ(cell.Edited(c.typed), QLatin1String(c.written));
        EXPECT_EQ(cell.Downloaded(c.typed), QLatin1String(c.written));
    }
}

} // namespace
