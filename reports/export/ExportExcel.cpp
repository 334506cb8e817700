#include "reports/export/ExportExcel.h"

#include "reports/export/ExportColumnWidths.h"
#include "reports/export/ExportCompoundFile.h"
#include "reports/export/ExportFailure.h"

#include <QHash>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <optional>

namespace
{

constexpr int MaxRows = 65536;
constexpr int MaxColumns = 256;
constexpr qsizetype MaxCellCharacters = 32767;
// The most data one record carries; a longer shared string table goes on in CONTINUE records.
constexpr qsizetype MaxRecordData = 8224;
// Cells use the default cell format, which follows the 15 style formats every workbook has.
constexpr quint16 CellFormat = 15;

enum RecordType : quint16 {
    Eof = 0x000A,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    BoundSheet = 0x0085,
    ExtendedFormat = 0x00E0, // XF: the format of a style or a cell
    SharedStrings = 0x00FC,
    LabelSst = 0x00FD,
    Number = 0x0203,
    ExtSst = 0x00FF,
    Dimensions = 0x0200,
    Window2 = 0x023E,
    Style = 0x0293,
    Bof = 0x0809,
};

// Record data in the little-endian layout of BIFF.
class Data
{
public:
    Data &U8(quint8 value) { return Append(value); }
    Data &U16(quint16 value) { return Append(qToLittleEndian(value)); }
    Data &U32(quint32 value) { return Append(qToLittleEndian(value)); }
    Data &F64(double value) { return Append(qToLittleEndian(std::bit_cast<quint64>(value))); }
    Data &Bytes(const QByteArray &bytes)
    {
        data_ += bytes;
        return *this;
    }
    const QByteArray &Get() const { return data_; }

private:
    template <typename T> Data &Append(T value)
    {
        data_.append(reinterpret_cast<const char *>(&value), sizeof value);
        return *this;
    }

    QByteArray data_;
};

QByteArray Utf16(const QString &text)
{
    QByteArray bytes;
    for (const QChar character : text)
        bytes += Data().U16(character.unicode()).Get();
    return bytes;
}

// A text that is a decimal number as a spreadsheet takes it, with no more digits than a double
// keeps: "-12.50" is -12.5; "007", "1:15", "1E5" and " 7" stay texts.
std::optional<double> NumberOf(const QString &text)
{
    constexpr qsizetype MostDigits = 15;
    static const QRegularExpression decimal(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    QString digits = text;
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    const qsizetype leadingZeros = digits.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    if (leadingZeros >= 0 && digits.size() - leadingZeros > MostDigits)
        return std::nullopt;
    return text.toDouble();
}

// A string cell names its shared string, a number cell holds its value.
struct Cell {
    quint16 row;
    quint16 column;
    quint32 string;
    std::optional<double> number;
};

// The sheet's cells in row order and the shared strings they name, each text once.
struct Sheet {
    QList<Cell> cells;
    qsizetype stringCells = 0;
    QStringList strings;
    int rowCount = 0;
    int columnCount = 0;
    QList<qsizetype> columnWidths;
};

class SheetBuilder
{
public:
    void AddRow(const QStringList &texts)
    {
        for (qsizetype column = 0; column < texts.size(); ++column) {
            const QString &text = texts.at(column);
            if (text.isEmpty())
                continue;
            if (row_ >= MaxRows)
                throw ExportFailure(
                    QStringLiteral("The report has more rows than an Excel sheet holds (%1).").arg(MaxRows));
            if (column >= MaxColumns)
                throw ExportFailure(
                    QStringLiteral("The report has more columns than an Excel sheet holds (%1).")
                        .arg(MaxColumns));
            if (text.size() > MaxCellCharacters)
                throw ExportFailure(
                    QStringLiteral("A text of the report is longer than an Excel cell holds (%1 characters).")
                        .arg(MaxCellCharacters));
            const std::optional<double> number = NumberOf(text);
            sheet_.cells.append({static_cast<quint16>(row_), static_cast<quint16>(column),
                                 number ? 0 : StringIndex(text), number});
            sheet_.stringCells += number ? 0 : 1;
            sheet_.columnCount = std::max(sheet_.columnCount, static_cast<int>(column) + 1);
            sheet_.rowCount = row_ + 1;
        }
        ++row_;
    }

    void WidenColumns(const QList<qsizetype> &widths)
    {
        QList<qsizetype> &kept = sheet_.columnWidths;
        kept.resize(std::max(kept.size(), widths.size()));
        for (qsizetype column = 0; column < widths.size(); ++column)
            kept[column] = std::max(kept[column], widths.at(column));
    }

    Sheet Take() { return std::move(sheet_); }

private:
    quint32 StringIndex(const QString &text)
    {
        const auto found = indexes_.constFind(text);
        if (found != indexes_.constEnd())
            return *found;
        const auto index = static_cast<quint32>(sheet_.strings.size());
        sheet_.strings.append(text);
        indexes_.insert(text, index);
        return index;
    }

    Sheet sheet_;
    QHash<QString, quint32> indexes_;
    int row_ = 0;
};

Sheet SheetOf(const ReportTable &table)
{
    SheetBuilder sheet;
    for (const ReportBlockTable &block : table) {
        sheet.AddRow({block.title});
        for (const QString &heading : block.headings)
            sheet.AddRow({heading});
        if (!block.columnTitles.isEmpty())
            sheet.AddRow(block.columnTitles);
        for (const QStringList &row : block.rows)
            sheet.AddRow(row);
        sheet.AddRow({});
        sheet.WidenColumns(ExportColumnWidths(block));
    }
    return sheet.Take();
}

// The workbook stream, record after record.
class Stream
{
public:
    void Record(RecordType type, const QByteArray &data)
    {
        bytes_ += Data().U16(type).U16(static_cast<quint16>(data.size())).Get() + data;
    }
    qsizetype Position() const { return bytes_.size(); }
    void PatchU32(qsizetype position, quint32 value) { qToLittleEndian(value, bytes_.data() + position); }
    const QByteArray &Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

void WriteBof(Stream &stream, quint16 substreamType)
{
    // BIFF8, then the build and year of the application that wrote it, as Excel 97 writes them.
    stream.Record(Bof, Data().U16(0x0600).U16(substreamType).U16(0x0DBB).U16(0x07CC).U32(0).U32(0x06).Get());
}

void WriteFontsAndFormats(Stream &stream)
{
    // Four fonts, as Excel writes them: readers skip index 4, so the first four are expected.
    const QByteArray fontName = "Arial";
    const QByteArray font = Data()
                                .U16(200) // 10 points, in twentieths of a point
                                .U16(0)
                                .U16(0x7FFF) // the window text colour
                                .U16(400)    // normal weight
                                .U16(0)
                                .U8(0)
                                .U8(0)
                                .U8(0)
                                .U8(0)
                                .U8(static_cast<quint8>(fontName.size()))
                                .U8(0) // one byte a character
                                .Bytes(fontName)
                                .Get();
    for (int copy = 0; copy < 4; ++copy)
        stream.Record(Font, font);
    // The 15 style formats every workbook starts with, then the default cell format.
    const auto format = [](quint16 typeAndParent) {
        return Data()
            .U16(0)
            .U16(0)
            .U16(typeAndParent)
            .U8(0x20)
            .U8(0)
            .U8(0)
            .U8(0)
            .U32(0)
            .U32(0)
            .U16(0x20C0)
            .Get();
    };
    for (int style = 0; style < CellFormat; ++style)
        stream.Record(ExtendedFormat, format(0xFFF5));             // a style, no parent, locked
    stream.Record(ExtendedFormat, format(0x0001));                 // a cell of the Normal style, locked
    stream.Record(Style, Data().U16(0x8000).U8(0).U8(0xFF).Get()); // Normal, a built-in style
}

// The shared string table, split over CONTINUE records where it outgrows one, and the index
// (EXTSST) of where every n-th string starts: every eighth, or fewer so that the index keeps to
// 128 entries, as Excel writes it.
void WriteSharedStrings(Stream &stream, const Sheet &sheet)
{
    const auto stringsPerBucket =
        static_cast<quint16>(std::max<qsizetype>(8, (sheet.strings.size() + 127) / 128));
    QList<QByteArray> records{Data()
                                  .U32(static_cast<quint32>(sheet.stringCells))
                                  .U32(static_cast<quint32>(sheet.strings.size()))
                                  .Get()};
    Data index;
    index.U16(stringsPerBucket);
    const qsizetype start = stream.Position();
    const auto recordStart = [&records, start]() {
        qsizetype position = start;
        for (qsizetype record = 0; record + 1 < records.size(); ++record)
            position += 4 + records.at(record).size();
        return position;
    };
    for (qsizetype number = 0; number < sheet.strings.size(); ++number) {
        const QString &text = sheet.strings.at(number);
        // A string's header (its length and its flags: two bytes a character) never splits.
        if (records.last().size() + 3 + 2 > MaxRecordData)
            records.append(QByteArray());
        if (number % stringsPerBucket == 0) {
            const qsizetype offset = 4 + records.last().size();
            index.U32(static_cast<quint32>(recordStart() + offset)).U16(static_cast<quint16>(offset)).U16(0);
        }
        records.last() += Data().U16(static_cast<quint16>(text.size())).U8(0x01).Get();
        QByteArray characters = Utf16(text);
        while (!characters.isEmpty()) {
            const qsizetype room = (MaxRecordData - records.last().size()) / 2 * 2;
            if (room == 0) {
                // The rest of the characters go on after their flags byte again.
                records.append(QByteArray(1, '\x01'));
                continue;
            }
            records.last() += characters.first(std::min(room, characters.size()));
            characters.remove(0, std::min(room, characters.size()));
        }
    }
    stream.Record(SharedStrings, records.first());
    for (qsizetype record = 1; record < records.size(); ++record)
        stream.Record(Continue, records.at(record));
    stream.Record(ExtSst, index.Get());
}

void WriteSheet(Stream &stream, const Sheet &sheet)
{
    WriteBof(stream, 0x0010);
    stream.Record(Dimensions, Data()
                                  .U32(0)
                                  .U32(static_cast<quint32>(sheet.rowCount))
                                  .U16(0)
                                  .U16(static_cast<quint16>(sheet.columnCount))
                                  .U16(0)
                                  .Get());
    for (qsizetype column = 0; column < std::min<qsizetype>(sheet.columnWidths.size(), MaxColumns);
         ++column) {
        // In 256ths of a character, two characters wider than the widest text, at most 255 characters.
        const auto width =
            static_cast<quint16>(std::min<qsizetype>(sheet.columnWidths.at(column) + 2, 255) * 256);
        const auto number = static_cast<quint16>(column);
        stream.Record(ColumnInfo,
                      Data().U16(number).U16(number).U16(width).U16(CellFormat).U16(0).U16(0).Get());
    }
    for (const Cell &cell : sheet.cells) {
        const Data place = Data().U16(cell.row).U16(cell.column).U16(CellFormat);
        if (cell.number)
            stream.Record(Number, Data(place).F64(*cell.number).Get());
        else
            stream.Record(LabelSst, Data(place).U32(cell.string).Get());
    }
    // Grid lines, headings and zeros shown, the sheet selected; 100 %.
    stream.Record(Window2, Data().U16(0x06B6).U16(0).U16(0).U16(64).U16(0).U16(0).U16(0).U16(0).U16(0).Get());
    stream.Record(Eof, {});
}

QByteArray WorkbookStream(const Sheet &sheet)
{
    Stream stream;
    WriteBof(stream, 0x0005);
    stream.Record(CodePage, Data().U16(1200).Get()); // UTF-16
    stream.Record(Window1,
                  Data().U16(0).U16(0).U16(15000).U16(9000).U16(0x0038).U16(0).U16(0).U16(1).U16(600).Get());
    WriteFontsAndFormats(stream);
    const QByteArray sheetName = "Report";
    const qsizetype sheetPositionAt = stream.Position() + 4;
    stream.Record(BoundSheet, Data()
                                  .U32(0) // where the sheet starts, known once the globals are written
                                  .U8(0)  // visible
                                  .U8(0)  // a worksheet
                                  .U8(static_cast<quint8>(sheetName.size()))
                                  .U8(0)
                                  .Bytes(sheetName)
                                  .Get());
    WriteSharedStrings(stream, sheet);
    stream.Record(Eof, {});
    stream.PatchU32(sheetPositionAt, static_cast<quint32>(stream.Position()));
    WriteSheet(stream, sheet);
    return stream.Bytes();
}

} // namespace

QByteArray ExcelFileContent(const ReportTable &table)
{
    return CompoundFileWithStream("Workbook", WorkbookStream(SheetOf(table)));
}
