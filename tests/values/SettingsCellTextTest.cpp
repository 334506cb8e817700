#include "values/grid/SettingsCellText.h"
#include "tests/values/OneCellModel.h"
#include <gtest/gtest.h>

namespace
{

enum class Mode { Offline, Online, Lost };

// Block 1 with one data cell, (1, 1), in a column of a poll group whose values read signed (16), so
// that a sign reading applied where it does not belong shows. A list cell has the items (0) Off, (1) On and
// (2) Auto.
struct OneCell : OneCellModel {
    OneCell(const char *address, const char *text, const char *format, bool list, const char *group)
    {
        CellRec cell = Cell();
        cell.Address = QLatin1String(address);
        cell.Text = QLatin1String(text);
        cell.Format = QLatin1String(format);
        cell.ModbusRequest = QLatin1String(group);
        cell.BitsNegativeFormat = QStringLiteral("16");
        cell.IsList = list;
        if (list) {
            cell.Items.Redim(3);
            cell.Items(1) = {0, QStringLiteral("Off")};
            cell.Items(2) = {1, QStringLiteral("On")};
            cell.Items(3) = {2, QStringLiteral("Auto")};
        }
    }
    SettingsCellText Texts(Mode mode) const
    {
        if (mode == Mode::Offline)
            return OfflineSettingsCellText(model, 1, 1, 1);
        return OnlineSettingsCellText(model, 1, 1, 1, {registers, 0, refreshGroup, mode == Mode::Lost});
    }
    QString refreshGroup = QStringLiteral("ALWAYS");
};

struct TextCase {
    Mode mode;
    const char *address;
    const char *text; // the model cell's Text
    const char *format;
    bool list;
    const char *group;  // the column's poll group; the refresh group is ALWAYS
    std::int32_t value; // held in register 40001
    const char *shown;  // nullptr: the grid cell keeps its text
    const char *stored; // nullptr: the model keeps its text
};

// A text as the table writes it, "none" for no text.
std::string Described(const std::optional<QString> &text)
{
    return text ? '"' + text->toStdString() + '"' : "none";
}
std::string Described(const char *text)
{
    return text ? '"' + std::string(text) + '"' : "none";
}

void ExpectTexts(const TextCase &c, const SettingsCellText &texts)
{
    const std::string name = std::string(c.address) + " \"" + c.text + "\" " + c.format + " mode " +
                             std::to_string(static_cast<int>(c.mode));
    EXPECT_EQ(Described(texts.shown), Described(c.shown)) << name;
    EXPECT_EQ(Described(texts.stored), Described(c.stored)) << name;
}

void ExpectCases(std::initializer_list<TextCase> cases)
{
    for (const TextCase &c : cases) {
        OneCell block(c.address, c.text, c.format, c.list, c.group);
        block.registers.values = {{40001, c.value}};
        ExpectTexts(c, block.Texts(c.mode));
    }
}

constexpr Mode Offline = Mode::Offline;
constexpr Mode Online = Mode::Online;
constexpr Mode Lost = Mode::Lost;

} // namespace

TEST(SettingsCellText, OfflineTextsComeFromTheModel)
{
    ExpectCases({
        {Offline, "40001", "2", "", true, "ALWAYS", 0, "Auto", nullptr},
        {Offline, "40001", "7", "", true, "ALWAYS", 0, "7", nullptr},      // no item numbered 7
        {Offline, "40001", "abc", "", true, "ALWAYS", 0, "Off", nullptr},  // no number reads as 0
        {Offline, "40001", "1.5", "", true, "ALWAYS", 0, "Auto", nullptr}, // half to even
        {Offline, "40001", "1e10", "", true, "ALWAYS", 0, nullptr, nullptr},
        {Offline, "40001", "1:30", "TIME", false, "ALWAYS", 65535, "1:30", nullptr}, // no format applied
        {Offline, "40001", "-5", "", false, "ALWAYS", 65535, "-5", nullptr},
        // Byte halves: the stored number rewritten as a whole one; the register is not read.
        {Offline, "40001/HI", "12.5", "", false, "ALWAYS", 4660, "12", "12"},
        {Offline, "40001/LO", "13.5", "", false, "NONE", 4660, "14", "14"},
        {Offline, "40001/LO", " 7 ", "", false, "ALWAYS", 4660, "7", "7"},
        {Offline, "40001/HI", "2", "", true, "ALWAYS", 4660, "Auto", "2"},
        {Offline, "40001/HI", "12.5", "", true, "ALWAYS", 4660, "12", "12"},
        // A byte half whose text is not a number, or no 32-bit one, is left as it stands.
        {Offline, "40001/HI", "", "", false, "ALWAYS", 4660, nullptr, nullptr},
        {Offline, "40001/HI", "abc", "", false, "ALWAYS", 4660, nullptr, nullptr},
        {Offline, "40001/HI", "12abc", "", true, "ALWAYS", 4660, nullptr, nullptr},
        {Offline, "40001/HI", "1e10", "", false, "ALWAYS", 4660, nullptr, nullptr},
        // No readable form: a "/" writes nothing, no "/" shows the text.
        {Offline, "40001/hi", "12.5", "", false, "ALWAYS", 4660, nullptr, nullptr},
        {Offline, "40001/XX", "12.5", "", false, "ALWAYS", 4660, nullptr, nullptr},
        {Offline, "", "Output 1", "", false, "NONE", 0, "Output 1", nullptr},
        {Offline, "Speed", "2", "", true, "NONE", 0, "2", nullptr},
    });
}

TEST(SettingsCellText, OnlineTextsOfTheRefreshGroupComeFromTheRegisters)
{
    ExpectCases({
        // No format word: the register by the column's sign reading (16: signed), in the grid and
        // the model alike, as the refresh reads it; a number that reads the same keeps its text.
        {Online, "40001", "5", "", false, "ALWAYS", 65535, "-1", "-1"},
        {Online, "40001", "5", "NUMERIC", false, "ALWAYS", 65336, "-200", "-200"},
        {Online, "40001", "5", "NUMERIC", false, "ALWAYS", 32768, "32768", "32768"},
        {Online, "40001", "-1.0", "", false, "ALWAYS", 65535, "-1.0", "-1.0"},
        // So do the four format words and lists.
        {Online, "40001", "0:30", "TIME", false, "ALWAYS", 125, "2:05", "2:05"},
        {Online, "40001", "5", " timemm ", false, "ALWAYS", 3725, "62", "62"},
        {Online, "40001", "7", "TIMESS", false, "ALWAYS", 3725, "05", "05"},
        {Online, "40001", "5", "NUMERIC_UNSIGNED", false, "ALWAYS", 65535, "65535", "65535"},
        {Online, "40001", "0", "", true, "ALWAYS", 2, "Auto", "2"},
        {Online, "40001", "0", "TIME", true, "ALWAYS", 7, "7", "7"},
        // Outside the group the stored text is shown, a list's item number too.
        {Online, "40001", "2", "", true, "NONE", 0, "2", nullptr},
        {Online, "40001", "0:30", "TIME", false, "always", 125, "0:30", nullptr},
        {Online, "40001", "1:30", "TIME", false, "NONE", 125, "1:30", nullptr},
        // Byte halves are read in every column.
        {Online, "40001/HI", "0", "", false, "NONE", 4660, "18", "18"},
        {Online, "40001/LO", "0", "", true, "ALWAYS", 258, "Auto", "2"},
        {Online, "40001/hi", "0", "", false, "ALWAYS", 4660, nullptr, nullptr},
        {Online, "40001/XX", "0", "", false, "ALWAYS", 4660, nullptr, nullptr},
        {Online, "", "Output 1", "", false, "ALWAYS", 0, "Output 1", nullptr},
        // Register numbers beyond the 32-bit range give no text.
        {Online, "99999999999", "5", "", false, "ALWAYS", 0, nullptr, nullptr},
        {Online, "99999999999", "5", "TIME", true, "ALWAYS", 0, nullptr, nullptr},
        {Online, "1e10/HI", "5", "", false, "ALWAYS", 0, nullptr, nullptr},
    });
}

TEST(SettingsCellText, LostCommunicationHidesOnlyTheGroupsPlainCells)
{
    ExpectCases({
        {Lost, "40001", "5", "", false, "ALWAYS", 9, "???", nullptr},
        {Lost, "40001", "0:30", "TIME", false, "ALWAYS", 9, "???", nullptr},
        {Lost, "40001", "2", "", true, "ALWAYS", 9, "???", nullptr},
        {Lost, "40001", "2", "", true, "NONE", 9, "2", nullptr},
        {Lost, "40001/HI", "0", "", false, "ALWAYS", 4660, "18", "18"},
        {Lost, "40001/LO", "0", "", false, "NONE", 4660, "52", "52"},
        {Lost, "", "Output 1", "", false, "ALWAYS", 0, "Output 1", nullptr},
    });
}

TEST(SettingsCellText, OnlineTextRangeGoesIntoTheModel)
{
    OneCell block("40001", "Old tag", "", false, "ALWAYS");
    CellRec cell = block.Cell();
    cell.IsAscii = true;
    cell.EndAddress = QStringLiteral("40002");
    block.registers.values = {{40001, 0x4142}, {40002, 0x4344}};
    ExpectTexts({Online, "40001", "Old tag", "", false, "ALWAYS", 0, "ABCD", "ABCD"},
                block.Texts(Mode::Online));
    ExpectTexts({Offline, "40001", "Old tag", "", false, "ALWAYS", 0, "Old tag", nullptr},
                block.Texts(Mode::Offline));
}
