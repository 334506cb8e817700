/*
 * Checks how template and document keys fill a ModelHarness's model: block sizes, configuration
 * columns, each cell's address, limits and format, text ranges, column headers, message lists, and
 * the row and configuration values a document gives. Each case builds a fresh harness, so no key
 * from an earlier case is left over. It feeds text through Template or Document and checks Fits()
 * before reading the model. Cells are read as h.Cell(block, row, column), with row 0 holding the
 * column headers, and the last test drives CfxKeyInterpreter directly.
 */
#include "model/reading/CfxKeyInterpreter.h"
#include "runtime/WholeNumber.h"
#include "tests/support/ModelHarness.h"
#include <gtest/gtest.h>

namespace
{

// Block 2 with 3 rows and 3 columns: column 2 a TIME cell, column 3 a list (0)Off,(1)On.
const char *ThreeColumnTemplate = "[CONFIGURATION_FIELDS]\n"
                                  "FIELD_1_DESC=One\n"
                                  "FIELD_2_DESC=Two\n"
                                  "FIELD_2_RC=3,3\n"
                                  "[FIELD_2_CONFIGURATION]\n"
                                  "ROWADDRESS_1=40001,40002,40003\n"
                                  "ROWADDRESSFORMAT_1=,TIME,\n"
                                  "[FIELD_2_MESSAGES]\n"
                                  "ADDRESS_40003=(0)Off,(1)On\n";

} // namespace

TEST(BlockKeys, BlockListAndSizes)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template("[CONFIGURATION_FIELDS]\nFIELD_1_DESC=A\nFIELD_2_DESC=B\nFIELD_3_DESC=C\n"
                           "FIELD_2_RC=3,4\nFIELD_3_RC=3\n")
                    .Fits());
    EXPECT_EQ(h.quorvex.Model.FieldCount, 3);
    // The field list's upper bound is 100 here while only three fields are described, so the count
    // and the bound are checked apart.
    EXPECT_EQ(h.quorvex.Model.Fields.UBound(), 100);
    EXPECT_EQ(h.Block(2).Rows, 3);
    // The two RC numbers are upper bounds of the cell table, so 3,4 gives indexes 0 to 3 and 0 to
    // 4.
    EXPECT_EQ(h.Block(2).Cols, 4);
    EXPECT_EQ(h.Block(2).Cells.UBoundRows(), 3);
    EXPECT_EQ(h.Block(2).Cells.UBoundCols(), 4);
    EXPECT_FALSE(h.Block(3).Cells.IsAllocated()) << "an RC value without a comma changes nothing";
    EXPECT_EQ(h.Block(4), FieldRec{});
}

TEST(BlockKeys, ConfigurationColumns)
{
    // The second case's value with a trailing note does not count as yes. The third shows that
    // keys match whatever their letter case, and that a count of 2.5 is read as 2.
    const struct {
        const char *lines;
        bool numericRows;
        int count;
    } cases[] = {
        {"NUMERIC_ROWS=yes\nCONFIGURATION_NC=3\n", true, 3},
        {"NUMERIC_ROWS=yes ; rows numbered\n", false, 0},
        {"numeric_rows=YES\nConfiguration_NC=2.5\n", true, 2},
    };
    for (const auto &c : cases) {
        ModelHarness h;
        ASSERT_TRUE(h.Template(QStringLiteral("[CONFIGURATION_COLUMNS]\n") + QLatin1String(c.lines)).Fits())
            << c.lines;
        EXPECT_EQ(h.quorvex.Model.NumericRows, c.numericRows) << c.lines;
        EXPECT_EQ(h.quorvex.Model.ConfigColumnCount, c.count) << c.lines;
        // The column array's upper bound equals the count, so a count of 0 leaves only slot 0.
        EXPECT_EQ(h.quorvex.Model.ConfigColumns.UBound(), c.count) << c.lines;
    }
    ModelHarness h;
    ASSERT_TRUE(
        h.Template("[CONFIGURATION_COLUMNS]\nCONFIGURATION_NC=2\nCOL_2_DESC=Block\nCOL_2_WIDTH= 2400 \n"
                   "COL_2_ALIGNMENT=LEFT\nCOL_2_TYPE=ASCII\n")
            .Fits());
    // Spaces around the width are dropped to give 2400, and the type key must not disturb the
    // text, width and alignment compared here.
    EXPECT_EQ(h.quorvex.Model.ConfigColumns(2), (ConfigColumnRec{"Block", 2400, "LEFT"}));
}

TEST(BlockKeys, CellLayoutOfARow)
{
    // Each case fills row 1 of a 3 by 3 block from one key and reads one column. A time limit of
    // 1:30 becomes 1 x 60 + 30 = 90, stored as " 90", and -1:30 becomes -60 + 30 = -30; an empty
    // or unreadable time entry gives 0. An empty or unreadable numeric limit falls back to -32768
    // or 32767, while a readable one keeps its spaces, as " 12 " shows. Formats are trimmed but
    // keep their letter case.
    const struct {
        const char *line;
        int col;
        const char *address, *minimum, *maximum, *format;
    } cases[] = {
        {"ROWADDRESS_1=40001,40002/HI,40002/LO", 2, "40002/HI", "", "", ""},
        {"ROWADDRESS_1=40001,40002/HI,40002/LO", 3, "40002/LO", "", "", ""},
        {"ROWADDRESS_1=", 1, "", "", "", ""},
        {"ROWADDRESSTIMEMAXVALUE_1=1:30,abc", 1, "", "", " 90", ""},
        {"ROWADDRESSTIMEMAXVALUE_1=1:30,abc", 2, "", "", "0", ""},
        {"ROWADDRESSTIMEMINVALUE_1=,0:05", 1, "", "0", "", ""},
        {"ROWADDRESSTIMEMINVALUE_1=,-1:30", 2, "", "-30", "", ""},
        {"ROWADDRESSNUMERICMINVALUE_1=,-5", 1, "", "-32768", "", ""},
        {"ROWADDRESSNUMERICMINVALUE_1=,-5", 2, "", "-5", "", ""},
        {"ROWADDRESSNUMERICMAXVALUE_1=x, 12 ,y", 1, "", "", "32767", ""},
        {"ROWADDRESSNUMERICMAXVALUE_1=x, 12 ,y", 2, "", "", " 12 ", ""},
        {"ROWADDRESSFORMAT_1= time ,TIMEMM", 1, "", "", "", "time"},
        {"ROWADDRESSFORMAT_1= time ,TIMEMM", 2, "", "", "", "TIMEMM"},
    };
    for (const auto &c : cases) {
        ModelHarness h;
        ASSERT_TRUE(
            h.Template(QStringLiteral("[CONFIGURATION_FIELDS]\nFIELD_2_RC=3,3\n[FIELD_2_CONFIGURATION]\n") +
                       QLatin1String(c.line))
                .Fits())
            << c.line;
        const CellRec &cell = h.Cell(2, 1, c.col);
        EXPECT_EQ(cell.Address, QLatin1String(c.address)) << c.line;
        EXPECT_EQ(cell.MinValue, QLatin1String(c.minimum)) << c.line;
        EXPECT_EQ(cell.MaxValue, QLatin1String(c.maximum)) << c.line;
        EXPECT_EQ(cell.Format, QLatin1String(c.format)) << c.line;
    }
}

TEST(BlockKeys, TextRanges)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template("[CONFIGURATION_FIELDS]\nFIELD_1_RC=1,3\n[FIELD_1_CONFIGURATION]\n"
                           "ROWASCIIRANGE_1=40010,40101-40108,40109-40116-1\n")
                    .Fits());
    // Each comma-separated entry is one cell: a lone address is no text range, a-b gives Address
    // and EndAddress, and only the first hyphen splits, so 40116-1 stays whole as the end.
    EXPECT_FALSE(h.Cell(1, 1, 1).IsAscii);
    EXPECT_EQ(h.Cell(1, 1, 1).Address, "40010");
    EXPECT_TRUE(h.Cell(1, 1, 2).IsAscii);
    EXPECT_EQ(h.Cell(1, 1, 2).Address, "40101");
    EXPECT_EQ(h.Cell(1, 1, 2).EndAddress, "40108");
    EXPECT_EQ(h.Cell(1, 1, 3).EndAddress, "40116-1");
}

TEST(BlockKeys, ColumnHeaders)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template("[CONFIGURATION_FIELDS]\nFIELD_2_RC=1,3\n[FIELD_2_COLUMNS]\n"
                           "COL_3_DESC= Mode \nCOL_3_WIDTH=800\nCOL_3_ALIGNMENT= CENTER\nCOL_3_TYPE=NUMERIC\n"
                           "COL_3_MODIFIABLE=yes\nCOL_3_MDBUSREQUEST= always\nCOL_3_BITSNEGATIVEFORMAT=8\n"
                           "COL_2_MODIFIABLE=NO\nCOL_3_UNKNOWN=1\n")
                    .Fits());
    // Header values are trimmed, MODIFIABLE reads yes as true and NO as false, and the unknown
    // COL_3_UNKNOWN key does not stop the template from fitting.
    const CellRec &header = h.Cell(2, 0, 3);
    EXPECT_EQ(header.Text, "Mode");
    EXPECT_EQ(header.Width, 800);
    EXPECT_EQ(header.Alignment, "CENTER");
    EXPECT_EQ(header.ColType, "NUMERIC");
    EXPECT_TRUE(header.Modifiable);
    EXPECT_EQ(header.ModbusRequest, "ALWAYS");
    EXPECT_EQ(header.BitsNegativeFormat, "8");
    EXPECT_FALSE(h.Cell(2, 0, 2).Modifiable);
}

TEST(BlockKeys, MessageLists)
{
    // The cell addresses are 40001, 40002/HI and 40002/LO. Every expected list starts with an
    // empty item 0. An entry (n)text gives value n and its text with spaces kept, and (1.5) is
    // read as 2. A bad entry between good ones keeps its slot empty, and a line with no good entry
    // leaves only item 0. ADDRESS_040001 still reaches the cell written 40001.
    const struct {
        const char *lines;
        int col;
        QList<MessageItem> items;
    } cases[] = {
        {"ADDRESS_40001=(0)Off,(1)On", 1, {{}, {0, "Off"}, {1, "On"}}},
        {"ADDRESS_40001=(0)Off,bad,(2)Auto", 1, {{}, {0, "Off"}, {}, {2, "Auto"}}},
        {"ADDRESS_040001=(0) Off ,(1.5)x", 1, {{}, {0, " Off "}, {2, "x"}}},
        {"ADDRESS_40001=a,b", 1, {{}}},
        // Two lines of one register claim its halves in reading order.
        {"ADDRESS_40002=(0)A\nADDRESS_40002=(1)B", 2, {{}, {0, "A"}}},
        {"ADDRESS_40002=(0)A\nADDRESS_40002=(1)B", 3, {{}, {1, "B"}}},
    };
    for (const auto &c : cases) {
        ModelHarness h;
        ASSERT_TRUE(
            h.Template(QStringLiteral("[CONFIGURATION_FIELDS]\nFIELD_1_RC=1,3\n[FIELD_1_CONFIGURATION]\n"
                                      "ROWADDRESS_1=40001,40002/HI,40002/LO\n[FIELD_1_MESSAGES]\n") +
                       QLatin1String(c.lines))
                .Fits())
            << c.lines;
        const CellRec &cell = h.Cell(1, 1, c.col);
        ASSERT_TRUE(cell.IsList) << c.lines;
        ASSERT_EQ(cell.Items.UBound() + 1, c.items.size()) << c.lines;
        for (qsizetype i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(cell.Items(i), c.items.at(i)) << c.lines << " item " << i;
    }
}

TEST(BlockKeys, MessageListWithoutItsCellChangesNothing)
{
    ModelHarness h;
    ASSERT_TRUE(
        h.Template("[CONFIGURATION_FIELDS]\nFIELD_1_RC=1,1\n[FIELD_1_CONFIGURATION]\nROWADDRESS_1=40001\n"
                   "[FIELD_1_MESSAGES]\nADDRESS_40009=(0)Off\nADDRESS_40001=(0)Off\nADDRESS_40001=(1)On\n")
            .Fits());
    // ADDRESS_40009 names no cell, and the second ADDRESS_40001 line finds the only 40001 cell
    // already claimed, so item 1 stays Off.
    EXPECT_EQ(h.Cell(1, 1, 1).Items(1), (MessageItem{0, "Off"})) << "the cell is claimed once";
}

TEST(BlockKeys, ListsThatReadTheSameAreEqualAndChangeApart)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template("[CONFIGURATION_FIELDS]\nFIELD_1_RC=1,3\n[FIELD_1_CONFIGURATION]\n"
                           "ROWADDRESS_1=40001,40002,40003\n[FIELD_1_MESSAGES]\nADDRESS_40001=(0)Off,(1)On\n"
                           "ADDRESS_40002=(0)Off,(1)On\nADDRESS_40003=(0)Off,(1)On,(2)Auto\n")
                    .Fits());
    EXPECT_TRUE(h.Cell(1, 1, 1).Items == h.Cell(1, 1, 2).Items);
    EXPECT_EQ(h.Cell(1, 1, 3).Items.UBound(), 3);
    EXPECT_EQ(h.Cell(1, 1, 3).Items(2), (MessageItem{1, "On"}));
    // The two lists compare equal, yet writing column 2's item leaves column 1's as it was.
    h.Cell(1, 1, 2).Items(2).Text = "Running";
    EXPECT_EQ(h.Cell(1, 1, 1).Items(2).Text, "On");
    EXPECT_EQ(h.Cell(1, 1, 2).Items(2).Text, "Running");
}

TEST(BlockKeys, MessageListsClaimSharedAndChangedAddressesInReadingOrder)
{
    ModelHarness h;
    ASSERT_TRUE(
        h.Template("[CONFIGURATION_FIELDS]\nFIELD_1_RC=2,2\n[FIELD_1_CONFIGURATION]\n"
                   "ROWADDRESS_1=40001,40002\nROWADDRESS_2=40001,40001\n[FIELD_1_MESSAGES]\n"
                   "ADDRESS_40001=(1)a\n[FIELD_1_CONFIGURATION]\nROWADDRESS_1=,40001\n[FIELD_1_MESSAGES]\n"
                   "ADDRESS_40001=(2)b\nADDRESS_40001=(3)c\nADDRESS_40001=(4)d\nADDRESS_40001=(5)e\n")
            .Fits());
    // When a is read, row 1 is 40001,40002, so a claims row 1 column 1. The second configuration
    // section rewrites row 1 as ,40001, putting 40001 in column 2. Then b claims that cell, the
    // first unclaimed 40001 in reading order, c and d take row 2's two cells, and e finds none.
    EXPECT_EQ(h.Cell(1, 1, 1).Items(1).Text, "a");
    EXPECT_EQ(h.Cell(1, 1, 2).Items(1).Text, "b") << "an address written after the first list";
    EXPECT_EQ(h.Cell(1, 2, 1).Items(1).Text, "c");
    EXPECT_EQ(h.Cell(1, 2, 2).Items(1).Text, "d");
}

TEST(BlockKeys, MessageListsMatchAddressesExactly)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template("[CONFIGURATION_FIELDS]\nFIELD_1_RC=1,6\n[FIELD_1_CONFIGURATION]\n"
                           "ROWADDRESS_1=040001,40001 ,40001/lo,+40001,-5,40001\n[FIELD_1_MESSAGES]\n"
                           "ADDRESS_40001=(1)a\nADDRESS_40001=(2)b\nADDRESS_-5=(3)c\nADDRESS_-0=(4)d\n")
                    .Fits());
    // A cell's address must read exactly as the key's number, so 040001, a trailing space, a
    // lowercase /lo and +40001 never match. The cell written -5 takes ADDRESS_-5, and column 6
    // keeps a because b finds no free cell.
    for (int col : {1, 2, 3, 4})
        EXPECT_FALSE(h.Cell(1, 1, col).IsList) << "column " << col;
    EXPECT_EQ(h.Cell(1, 1, 5).Items(1).Text, "c");
    EXPECT_EQ(h.Cell(1, 1, 6).Items(1).Text, "a");
}

TEST(BlockKeys, DocumentRowValues)
{
    // Column 2 is a TIME cell and column 3 a list (0)Off,(1)On. A bare number is minutes, with
    // hours and minutes each taking the sign: 90 shows 1:30, -90 shows -1:-30 and -5 shows 0:-05.
    // Unreadable or empty times show 0:00. A list value matches an item's text in any letter case,
    // a number is kept as that number, and other text gives 0. A row with too many values does not
    // fit yet keeps its first three.
    const struct {
        const char *line;
        bool fits;
        QStringList texts;
    } cases[] = {
        {"ROW_1=12,1:30,Off", true, {"12", "1:30", "0"}},
        {"ROW_1=12,90,on", true, {"12", "1:30", "1"}},
        {"ROW_1=12,5,1", true, {"12", "0:05", "1"}},
        {"ROW_1=12,-90,x", true, {"12", "-1:-30", "0"}},
        {"ROW_1=12,-5,", true, {"12", "0:-05", "0"}},
        {"ROW_1=12,x, 1.0 ", true, {"12", "0:00", "1"}},
        {"ROW_1= a ,,", true, {"a ", "0:00", "0"}},
        {"ROW_1=1,2,3,4", false, {"1", "0:02", "3"}},
        {"ROW_3=1,2,3", true, {"", "", ""}},
        {"ROW_4=1,2,3", false, {"", "", ""}},
        {"ROW_9=1,2,3", false, {"", "", ""}},
        {"ROW_9=1,2,3,4", false, {"", "", ""}},
    };
    for (const auto &c : cases) {
        ModelHarness h;
        ASSERT_TRUE(h.Template(ThreeColumnTemplate).Fits());
        EXPECT_EQ(h.Document(QStringLiteral("[Field_2_Default]\n") + QLatin1String(c.line)).Fits(), c.fits)
            << c.line;
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(h.Cell(2, 1, col).Text, c.texts.at(col - 1)) << c.line << " column " << col;
    }
}

TEST(BlockKeys, HeaderRowAndBlockWithoutTable)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template(ThreeColumnTemplate).Fits());
    ASSERT_TRUE(h.Document("[Field_2_Default]\nROW_0=A,B,C\n").Fits());
    // Block 1 has no RC key and so no cells, which makes a document row for it fail while the
    // template reader passes the same section over.
    EXPECT_EQ(h.Cell(2, 0, 2).Text, "B") << "ROW_0 replaces the column titles";
    EXPECT_FALSE(h.Document("[Field_1_Default]\nROW_1=\n").Fits()) << "a block without columns";
    EXPECT_TRUE(h.Template("[Field_1_Default]\nROW_1=1,2\n").Fits()) << "the template reader passes it over";
}

TEST(BlockKeys, ConfigurationValuesAndWidths)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template(ThreeColumnTemplate).Fits());
    ASSERT_TRUE(h.Document("[Configuration_Default]\nFIELD_2=,Two,Yes,Note\nFIELD_2=,Again\n"
                           "FIELD_1=\n[Default_2_Columns]\n COL_2_WIDTH =900\nCOL_3_WIDTH=-1\n")
                    .Fits());
    const CheckedArray<QString> &values = h.Block(2).ConfigValues;
    // Only the second FIELD_2 line's two entries remain, FIELD_1= keeps one empty entry, and
    // spaces around the COL_2_WIDTH key do not stop it being read.
    ASSERT_EQ(values.UBound(), 2) << "the last line's entries only";
    EXPECT_EQ(values(1), "");
    EXPECT_EQ(values(2), "Again");
    EXPECT_EQ(h.Block(1).ConfigValues.UBound(), 1);
    EXPECT_EQ(h.Cell(2, 0, 2).Width, 900);
    EXPECT_EQ(h.Cell(2, 0, 3).Width, -1);
}

TEST(BlockKeys, OnlyTheConfigurationValuesABlockUsesAreKept)
{
    // The configuration grid and the writer use values 1 to CONFIGURATION_NC, the block report 3 and 4.
    const struct {
        const char *columns;
        long long kept;
    } cases[] = {{"", 4}, {"CONFIGURATION_NC=2\n", 4}, {"CONFIGURATION_NC=6\n", 6}};
    // The million commas make a line far longer than any kept count. With no count or a count of 2
    // the first four entries are kept, ending in d, and with 6 the first six, ending in 'a' + 6 -
    // 1 = f.
    const QString manyCommas(1000000, QLatin1Char(','));
    for (const auto &c : cases) {
        ModelHarness h;
        ASSERT_TRUE(h.Template(QStringLiteral("[CONFIGURATION_COLUMNS]\n") + QLatin1String(c.columns) +
                               QStringLiteral("[CONFIGURATION_FIELDS]\nFIELD_1_DESC=A\n"))
                        .Fits());
        ASSERT_TRUE(h.Document("[Configuration_Default]\nFIELD_1=a,b,c,d,e,f,g" + manyCommas).Fits());
        const CheckedArray<QString> &values = h.Block(1).ConfigValues;
        ASSERT_EQ(values.UBound(), c.kept) << c.columns;
        EXPECT_EQ(values(c.kept), QString(QLatin1Char('a' + c.kept - 1))) << c.columns;
    }
}

TEST(BlockKeys, ApplyKeyAnswersFalseOnlyForARowThatDoesNotFitItsBlock)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template(ThreeColumnTemplate).Fits());
    CfxKeyInterpreter interpreter(h.quorvex, h.control, MaxCellsInAll);
    const std::int32_t block = 2;
    // Section and key names match whatever their letter case, and the section's # takes the block
    // argument; On in the list column gives 1.
    EXPECT_TRUE(interpreter.PRO_Apply_CFX_Key("Field_#_Default", "row_1", "7,8,On", block));
    EXPECT_EQ(h.Cell(2, 1, 3).Text, "1");
    // Only a row that does not fit answers false, by too many values or by a number past the
    // block's three rows. An unknown section answers true, and ROW_99999 throws instead of
    // answering.
    EXPECT_FALSE(interpreter.PRO_Apply_CFX_Key("FIELD_#_DEFAULT", "ROW_1", "1,2,3,4", block));
    EXPECT_FALSE(interpreter.PRO_Apply_CFX_Key("FIELD_#_DEFAULT", "ROW_4", "1", block));
    EXPECT_TRUE(interpreter.PRO_Apply_CFX_Key("NO_SUCH_SECTION", "ROW_1", "1,2,3,4", block));
    EXPECT_THROW(interpreter.PRO_Apply_CFX_Key("FIELD_#_DEFAULT", "ROW_99999", "1", block), OverflowError);
}
