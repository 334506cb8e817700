// A typed text as the commit takes it: the model text, the grid text, the limits the template left
// out, the refusals with their messages, and the register value written while online.
#include "runtime/NumberReading.h"
#include "runtime/NumberText.h"
#include "tests/support/FakeRegisters.h"
#include "values/editing/TextToRegister.h"
#include "values/editing/TypedValueCommit.h"
#include <gtest/gtest.h>

namespace
{

struct Cell {
    const char *colType;
    const char *format = "";
    const char *min = "";
    const char *max = "";
    const char *bitsNegative = "";
    const char *address = "40001";
    bool textRange = false;
};

// What the commit does, in one line: "stored | shown | limits min..max | written" or
// "refused: message | limits min..max". Written is "reg <- value, keeps text" for a register write
// (the model text after it succeeds), "text block" for a text range, "-" for nothing, or the
// refusal of the write.
std::string Committed(const Cell &making, const char *typed, std::int32_t held)
{
    DataCellRec data;
    ColumnHeaderRec header;
    header.ColType = QLatin1String(making.colType);
    header.BitsNegativeFormat = QLatin1String(making.bitsNegative);
    data.Format = QLatin1String(making.format);
    data.MinValue = QLatin1String(making.min);
    data.MaxValue = QLatin1String(making.max);
    data.Address = QLatin1String(making.address);
    data.EndAddress = QStringLiteral("40004");
    data.IsAscii = making.textRange;
    const ConstCellRec cell(data, header);
    FakeRegisters registers;
    registers.values = {{40001, held}};

    const TypedValueCommit commit = TypedValueCommitOf(cell, QString::fromUtf8(typed));
    const QString limits = QStringLiteral("limits %1..%2")
                               .arg(commit.MinValue.value_or(QStringLiteral("=")),
                                    commit.MaxValue.value_or(QStringLiteral("=")));
    if (commit.refused)
        return QStringLiteral("refused%1: %2 | %3")
            .arg(commit.OutOfRange ? " out of range" : "", commit.message, limits)
            .toStdString();

    QString written = QStringLiteral("-");
    WriteTarget write;
    if (commit.write == TypedValueCommit::Write::Number) {
        const TypedTarget number = FUN_Text_To_Register(commit.shown, cell, registers, 0);
        write = number.write;
        written = QStringLiteral(", keeps ") + PlainNumberText(LeadingNumber(number.ModelText));
    } else if (commit.write == TypedValueCommit::Write::Minutes) {
        write = MinutesToRegister(cell, commit.minutes, commit.stored, registers, 0);
        written.clear();
    } else if (commit.write == TypedValueCommit::Write::TextBlock) {
        written = QStringLiteral("text block");
    }
    if (commit.write == TypedValueCommit::Write::Number || commit.write == TypedValueCommit::Write::Minutes) {
        if (!write.refusal.isEmpty())
            written = QStringLiteral("write refused: ") + write.refusal;
        else if (!write.target)
            written = QStringLiteral("no register");
        else
            written = QStringLiteral("%1 <- %2 (%3)")
                          .arg(write.target->Register)
                          .arg(write.target->Value)
                          .arg(write.MessageValue) +
                      written;
    }
    return QStringList{commit.stored, commit.shown, limits, written}.join(" | ").toStdString();
}

TEST(TypedValueConversion, TypedTextToModelTextAndRegisterValue)
{
    const Cell numeric{"NUMERIC"};
    const Cell percent{"numeric", "", "0", "100"};
    const Cell unsignedCell{"NUMERIC", "NUMERIC_UNSIGNED", "", "65536"};
    const Cell bits8{"NUMERIC", "", "", "", "8"};
    const Cell bits16{"NUMERIC", "", "", "", "16"};
    const Cell time{"TIME", "TIME", "30", "120"};
    const Cell openTime{"TIME", "TIME", "", "120"};
    const Cell minutes{"TIME", "TIMEMM", "0", "999"};
    const Cell seconds{"TIME", "TIMESS", "0", "59"};
    const Cell text{"ASCII", "", "", "", "", "40001", true};
    const struct {
        Cell cell;
        const char *typed;
        std::int32_t held; // register 40001 in the control's store
        const char *committed;
    } cases[] = {
        // Numbers: the model keeps the number text of the leading number, the grid what was typed.
        {numeric, "007", 0, "7 | 007 | limits -32768..32767 | 40001 <- 7 (007), keeps 7"},
        {numeric, "2.50", 0, "2.5 | 2.50 | limits -32768..32767 | 40001 <- 2 (2.50), keeps 2.5"},
        {numeric, " 12 ", 0, "12 |  12  | limits -32768..32767 | 40001 <- 12 ( 12 ), keeps 12"},
        {numeric, "1e3", 0, "1000 | 1e3 | limits -32768..32767 | 40001 <- 1000 (1e3), keeps 1000"},
        // An emptied number holds no value: refused like one out of range, nothing written.
        {numeric, "", 0,
         "refused out of range: The value is out of range (value range -32768 to 32767) | limits "
         "-32768..32767"},
        {percent, " ", 0,
         "refused out of range: The value is out of range (value range 0 to 100) | limits =..="},
        {{"ASCII"}, "", 0, "refused: The value is out of range (value range -32768 to 32767) | limits =..="},
        // So is a text that is no number: it never becomes a 0 nobody typed.
        {numeric, "abc", 0,
         "refused out of range: The value is out of range (value range -32768 to 32767) | limits "
         "-32768..32767"},
        {numeric, "1,000", 0,
         "refused out of range: The value is out of range (value range -32768 to 32767) | limits "
         "-32768..32767"},
        {numeric, "12abc", 0,
         "refused out of range: The value is out of range (value range -32768 to 32767) | limits "
         "-32768..32767"},
        {{"ASCII"},
         "abc",
         0,
         "refused: The value is out of range (value range -32768 to 32767) | limits =..="},
        // Out of the cell's limits: refused, and the cell keeps its value.
        {numeric, "40000", 0,
         "refused out of range: The value is out of range (value range -32768 to 32767) | limits "
         "-32768..32767"},
        {percent, "-5", 0,
         "refused out of range: The value is out of range (value range 0 to 100) | limits =..="},
        {percent, "150", 0,
         "refused out of range: The value is out of range (value range 0 to 100) | limits =..="},
        {percent, "100", 0, "100 | 100 | limits =..= | 40001 <- 100 (100), keeps 100"},
        {unsignedCell, "65535", 0, "65535 | 65535 | limits 0..65535 | 40001 <- 65535 (65535), keeps 65535"},
        {unsignedCell, "-1", 0,
         "refused out of range: The value is out of range (value range 0 to 65535) | limits 0..65535"},
        // An empty limit no default fills is the bound the message shows for it.
        {{"NUMERIC_UNSIGNED"}, "5", 0, "5 | 5 | limits =..= | 40001 <- 5 (5), keeps 5"},
        {{"NUMERIC_UNSIGNED"},
         "40000",
         0,
         "refused out of range: The value is out of range (value range -32768 to 32767) | limits =..="},
        {{"TIME", "", "", "7"}, "5", 0, "5 | 5 | limits =..= | 40001 <- 5 (5), keeps 5"},
        {{"TIME"}, "5", 0, "5 | 5 | limits -32768..32767 | 40001 <- 5 (5), keeps 5"},
        // No limits, but the register's range.
        {{"ASCII"},
         "40000",
         0,
         "refused: The value is out of range (value range -32768 to 32767) | limits =..="},
        {{"NUMERIC_OR_ASCII", "NUMERIC_UNSIGNED"},
         "65535",
         0,
         "65535 | 65535 | limits =..= | 40001 <- 65535 (65535), keeps 65535"},
        {{"ASCII", "", "", "", "", "40021/HI"}, "5", 0, "5 | 5 | limits =..= | no register"},
        // Negative values by the column's BitsNegativeFormat.
        {bits8, "-5", 0, "-5 | -5 | limits -32768..32767 | 40001 <- 133 (-5), keeps -5"},
        {bits8, "5", 0, "5 | 5 | limits -32768..32767 | 40001 <- 5 (5), keeps 5"},
        {bits8, "-127", 0, "-127 | -127 | limits -32768..32767 | 40001 <- 255 (-127), keeps -127"},
        {bits8, "-200", 0,
         "-200 | -200 | limits -32768..32767 | write refused: The value is out of range (value range -127 to "
         "32767)"},
        {bits16, "-5", 0, "-5 | -5 | limits -32768..32767 | 40001 <- 65531 (-5), keeps -5"},
        {numeric, "-5", 0, "-5 | -5 | limits -32768..32767 | 40001 <- -5 (-5), keeps -5"},
        {{"NUMERIC", "", "", "", "1"},
         "-5",
         0,
         "-5 | -5 | limits -32768..32767 | write refused: The value is out of range (value range 0 to "
         "32767)"},
        {{"NUMERIC", "", "", "", "bits"},
         "-5",
         0,
         "-5 | -5 | limits -32768..32767 | write refused: The value is out of range (value range -32768 to "
         "32767)"},
        {{"NUMERIC", "", "", "", "0"},
         "-5",
         0,
         "-5 | -5 | limits -32768..32767 | write refused: The value is out of range (value range -32768 to "
         "32767)"},
        {{"NUMERIC", "", "", "", "bits"}, "5", 0, "5 | 5 | limits -32768..32767 | 40001 <- 5 (5), keeps 5"},
        // Minutes and seconds of a register of seconds, merged with the other part the store holds.
        {minutes, "7", 330, "7 | 7 | limits =..= | 40001 <- 450 (450), keeps 7"},
        {minutes, "1", 59, "1 | 1 | limits =..= | 40001 <- 119 (119), keeps 1"},
        {seconds, "45", 330, "45 | 45 | limits =..= | 40001 <- 345 (345), keeps 45"},
        {seconds, "0", 59, "0 | 0 | limits =..= | 40001 <- 0 (0), keeps 0"},
        {{"TIME", "TIMEMM"},
         "1093",
         0,
         "1093 | 1093 | limits -32768..32767 | write refused: The value is out of range."},
        {{"TIME", "TIMEMM", "", "", "16"},
         "-1",
         30,
         "-1 | -1 | limits -32768..32767 | write refused: The value is out of range."},
        {minutes, "1000", 0,
         "refused out of range: The value is out of range (value range 0 to 999) | limits =..="},
        // A part is whole, online or not; an emptied part holds no value.
        {minutes, "7.5", 0, "refused out of range: The value is out of range. | limits =..="},
        {seconds, "30.5", 0, "refused out of range: The value is out of range. | limits =..="},
        {minutes, "7.0", 330, "7 | 7.0 | limits =..= | 40001 <- 450 (450), keeps 7"},
        {seconds, "", 0, "refused out of range: The value is out of range. | limits =..="},
        // Times.
        {time, "1:5", 0, "1:05 | 1:05 | limits =..= | 40001 <- 65 (1:05)"},
        {time, "0:90", 0, "1:30 | 1:30 | limits =..= | 40001 <- 90 (1:30)"},
        {time, "2:01", 0, "refused out of range: The value is out of range. | limits =..="},
        {time, "0:29", 0, "refused out of range: The value is out of range. | limits =..="},
        // A text that is no time, an emptied time: refused, never a 0:00 nobody typed.
        {time, "1:x", 0, "refused out of range: The value is out of range. | limits =..="},
        {time, "5", 0, "refused out of range: The value is out of range. | limits =..="},
        {openTime, "", 0, "refused out of range: The value is out of range. | limits =..="},
        {openTime, "1000:00", 0, "1000:00 | 1000:00 | limits =..= | 40001 <- 60000 (1000:00)"},
        {openTime, "2000:00", 0,
         "2000:00 | 2000:00 | limits =..= | write refused: The value is out of range."},
        {openTime, "99999999:00", 0, "refused out of range: The value is out of range. | limits =..="},
        // A time in a byte half goes into its own byte; the other one keeps what the controller holds.
        {{"NUMERIC", "TIME", "", "", "", "40001/HI"},
         "0:30",
         0x1234,
         "0:30 | 0:30 | limits =..= | 40001 <- 7732 (0:30)"},
        {{"NUMERIC", "TIME", "", "", "", "40001/LO"},
         "0:30",
         0x1234,
         "0:30 | 0:30 | limits =..= | 40001 <- 4638 (0:30)"},
        {{"NUMERIC", "TIME", "", "", "", "40001/LO"},
         "4:16",
         0x1234,
         "4:16 | 4:16 | limits =..= | write refused: The value is out of range."},
        {{"NUMERIC", "TIME", "", "", "", ""}, "0:30", 0, "0:30 | 0:30 | limits =..= | no register"},
        // Text ranges keep a "," or ";" as the blank the document holds in its place.
        {text, "LT,1;2", 0, "LT 1 2 | LT 1 2 | limits =..= | text block"},
        {text, "", 0, " |  | limits =..= | text block"},
        {text, "40000", 0, "40000 | 40000 | limits =..= | text block"},
        // A column of no known type takes the text as typed.
        {{"LABEL", "TIME"}, "a,b", 0, "a b | a b | limits =..= | -"},
        {{""}, "abc", 0, "abc | abc | limits =..= | -"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Committed(c.cell, c.typed, c.held), c.committed)
            << c.cell.colType << " " << c.cell.format << " typed " << c.typed;
}

} // namespace
