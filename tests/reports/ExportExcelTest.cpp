// The Excel export read back by libfreexl, cell by cell: the sample report, a shared string table
// that spreads over CONTINUE records, and the limits of a BIFF8 sheet.
#include "tests/support/ExportSample.h"

#include "reports/export/ExportExcel.h"
#include "reports/export/ExportFailure.h"

#include <QTemporaryDir>
#include <freexl.h>

namespace
{

using Grid = QList<QStringList>;

// The first sheet's texts by row and column as libfreexl reads them; an empty cell reads "", a
// number cell its value, and `numbers` gets where the number cells are, "row,column".
Grid ReadBack(const QByteArray &workbook, QStringList *numbers = nullptr)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.xls"));
    WriteFile(path, workbook);
    const void *handle = nullptr;
    EXPECT_EQ(freexl_open(path.toLocal8Bit().constData(), &handle), FREEXL_OK);
    unsigned int version = 0, sheets = 0, rows = 0;
    unsigned short columns = 0;
    EXPECT_EQ(freexl_get_info(handle, FREEXL_BIFF_VERSION, &version), FREEXL_OK);
    EXPECT_EQ(version, static_cast<unsigned>(FREEXL_BIFF_VER_8));
    EXPECT_EQ(freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets), FREEXL_OK);
    EXPECT_EQ(sheets, 1u);
    EXPECT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    EXPECT_EQ(freexl_worksheet_dimensions(handle, &rows, &columns), FREEXL_OK);
    Grid grid;
    for (unsigned int row = 0; row < rows; ++row) {
        QStringList texts;
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            EXPECT_EQ(freexl_get_cell_value(handle, row, column, &cell), FREEXL_OK);
            switch (cell.type) {
            case FREEXL_CELL_SST_TEXT:
                texts << QString::fromUtf8(cell.value.text_value);
                break;
            case FREEXL_CELL_DOUBLE:
                texts << QString::number(cell.value.double_value, 'g', 15);
                if (numbers)
                    *numbers << QStringLiteral("%1,%2").arg(row).arg(column);
                break;
            default:
                EXPECT_EQ(cell.type, FREEXL_CELL_NULL) << row << "," << column;
                texts << QString();
            }
        }
        grid << texts;
    }
    freexl_close(handle);
    return grid;
}

TEST(ExcelExport, EveryTextOfTheReportInItsCell)
{
    const Grid expected{
        {QStringLiteral("Block One"), {}, {}},
        {QStringLiteral("Edits: 3"), {}, {}},
        {QStringLiteral("Comments: kept at 40 °C"), {}, {}},
        {QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Unit")},
        {QStringLiteral("Set point"), QStringLiteral("<b>&x"), QStringLiteral("€")},
        {QStringLiteral("Café"), QStringLiteral("\\ { }"), {}},
        {QStringLiteral("Ω range"), QStringLiteral("12"), QStringLiteral("mA")},
        {{}, {}, {}},
        {QStringLiteral("Block Two"), {}, {}},
        {QStringLiteral("Only"), {}, {}},
        {QStringLiteral("1"), {}, {}},
        {QStringLiteral("2"), {}, {}},
        {{}, {}, {}},
        {QStringLiteral("Empty block"), {}, {}},
    };
    QStringList numbers;
    EXPECT_EQ(ReadBack(ExcelFileContent(SampleTable()), &numbers), expected);
    EXPECT_EQ(numbers, (QStringList{"6,1", "10,0", "11,0"})) << "12, 1 and 2 are numbers";
}

// A decimal number is a number cell that a spreadsheet computes with; a text that only looks like
// one, or that a double would change, stays a text.
TEST(ExcelExport, NumbersAreNumberCells)
{
    const struct {
        const char *text;
        const char *read; // as a number; none when it stays a text
    } cases[] = {
        {"12", "12"},
        {"-123", "-123"},
        {"0.25", "0.25"},
        {"-12.50", "-12.5"},
        {"0", "0"},
        {"123456789012345", "123456789012345"},
        {"0.000000000000001", "1e-15"},
        {"1234567890123456", nullptr},
        {"007", nullptr},
        {"1:15", nullptr},
        {"4-20", nullptr},
        {"1E5", nullptr},
        {" 7", nullptr},
        {"7.", nullptr},
        {".5", nullptr},
        {"+3", nullptr},
        {"1,5", nullptr},
    };
    ReportBlockTable block{QStringLiteral("Numbers"), {}, {QStringLiteral("Value")}, {}};
    for (const auto &c : cases)
        block.rows << QStringList{QString::fromLatin1(c.text)};
    QStringList numbers;
    const Grid grid = ReadBack(ExcelFileContent({block}), &numbers);
    int row = 2; // after the title and the column title
    for (const auto &c : cases) {
        EXPECT_EQ(numbers.contains(QStringLiteral("%1,0").arg(row)), c.read != nullptr) << c.text;
        EXPECT_EQ(grid.value(row).value(0), QString::fromLatin1(c.read ? c.read : c.text)) << c.text;
        ++row;
    }
}

TEST(ExcelExport, SharedStringsOverManyRecordsAndTextsSplitBetweenThem)
{
    ReportBlockTable block{QStringLiteral("Many"), {}, {QStringLiteral("A"), QStringLiteral("B")}, {}};
    Grid expected{{QStringLiteral("Many"), {}}, {QStringLiteral("A"), QStringLiteral("B")}};
    for (int row = 0; row < 1500; ++row) {
        // Texts of odd and even lengths, many repeated; every so often one that no record holds whole
        // (libfreexl reads a text split once, not one spread over three records).
        const QString text =
            row % 97 == 0 ? QString(4000 + row % 100, QChar(u'é')) : QStringLiteral("cell é %1").arg(row);
        const QStringList cells{text, QStringLiteral("same %1").arg(row % 7)};
        block.rows << cells;
        expected << cells;
    }
    EXPECT_EQ(ReadBack(ExcelFileContent({block})), expected);
}

TEST(ExcelExport, ASheetHoldsWhatBiff8AllowsAndTheExportFailsBeyond)
{
    const auto rows = [](int count) {
        ReportBlockTable block{QStringLiteral("Rows"), {}, {}, {}};
        for (int row = 0; row < count; ++row)
            block.rows << QStringList{QStringLiteral("r")};
        return ReportTable{block};
    };
    const auto columns = [](int count) {
        ReportBlockTable block{QStringLiteral("Columns"), {}, {}, {}};
        block.columnTitles.fill(QStringLiteral("c"), count);
        return ReportTable{block};
    };
    const auto text = [](int length) {
        return ReportTable{ReportBlockTable{QString(length, QChar(u'x')), {}, {}, {}}};
    };
    enum Outcome { Fails, Fits, FitsBeyondFreexl };
    const struct {
        const char *what;
        ReportTable table;
        Outcome outcome;
    } cases[] = {
        {"65536 rows with the title", rows(65535), Fits},
        {"65537 rows", rows(65536), Fails},
        {"256 columns", columns(256), Fits},
        {"257 columns", columns(257), Fails},
        // Spread over eight records, which libfreexl does not read; Excel, LibreOffice and xlrd do.
        {"a text of 32767 characters", text(32767), FitsBeyondFreexl},
        {"one of 32768", text(32768), Fails},
    };
    for (const auto &c : cases) {
        if (c.outcome == Fails) {
            EXPECT_THROW(ExcelFileContent(c.table), ExportFailure) << c.what;
            continue;
        }
        const QByteArray workbook = ExcelFileContent(c.table);
        if (c.outcome == FitsBeyondFreexl)
            continue;
        const Grid grid = ReadBack(workbook);
        ASSERT_FALSE(grid.isEmpty()) << c.what;
        // The last text of the report is in the sheet's last row or column.
        const ReportBlockTable &block = c.table.first();
        const QString last = !block.rows.isEmpty()           ? block.rows.last().last()
                             : !block.columnTitles.isEmpty() ? block.columnTitles.last()
                                                             : block.title;
        EXPECT_EQ(grid.last().last(), last) << c.what;
        EXPECT_EQ(grid.size(), block.rows.size() + (block.columnTitles.isEmpty() ? 1 : 2)) << c.what;
    }
}

} // namespace
