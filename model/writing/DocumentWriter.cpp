/*
 * Builds a whole configuration document in memory as CRLF lines, encodes it to Windows-1252 and
 * hands it to SaveWholeFile in one call. [Configuration_Default] holds one FIELD line per block,
 * followed by one empty line. Each block then gets a [Field_n_Default] section of cell rows, and
 * after all of those each block gets a [Default_n_Columns] section of widths. Every one of these
 * sections ends with an empty line.
 */
#include "model/writing/DocumentWriter.h"
#include "model/files/SaveWholeFile.h"
#include "model/valuetexts/MessageListText.h"
#include "model/writing/DocumentValueText.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"
#include "runtime/Windows1252.h"
#include <QStringList>

namespace
{

QString CellEntry(const ModelRec &Model, std::int32_t block, std::int32_t row, std::int32_t col)
{
    const ConstCellRec cell = Model.Fields(block).Cells(row, col);
    // Plain cells are written as their own text. List cells hold a number and are written as the
    // item's text, or as the number when no item has it, so DefaultListValue can read them back.
    if (!cell.IsList)
        return DocumentValueText(cell.Text);
    const std::int32_t value = ToInt32(TextToNumber(cell.Text));
    return DocumentValueText(ListValueText(Model, block, row, col, value));
}

class DocumentLines
{
public:
    void Add(const QString &line) { text += line + QLatin1String("\r\n"); }
    QByteArray Bytes() const { return ToWindows1252(text); }

private:
    QString text;
};

} // namespace

QByteArray DocumentText(const ModelRec &Model)
{
    DocumentLines lines;
    lines.Add(QStringLiteral("[Configuration_Default]"));
    for (std::int32_t block = 1; block <= Model.FieldCount; ++block) {
        const CheckedArray<QString> &values = Model.Fields(block).ConfigValues;
        // An unallocated or short value array still yields ConfigColumnCount entries, with the
        // missing ones empty: 3 columns with 1 value give "v,,".
        const long long held = values.IsAllocated() ? values.UBound() : 0;
        QStringList entries;
        for (long long i = 1; i <= Model.ConfigColumnCount; ++i)
            entries.append(i <= held ? DocumentValueText(values(i)) : QString());
        lines.Add(QStringLiteral("FIELD_%1=").arg(block) + entries.join(QLatin1Char(',')));
    }
    lines.Add(QString());
    for (std::int32_t block = 1; block <= Model.FieldCount; ++block) {
        const FieldRec &field = Model.Fields(block);
        lines.Add(QStringLiteral("[Field_%1_Default]").arg(block));
        for (std::int32_t row = 1; row <= field.Rows; ++row) {
            QStringList entries;
            for (std::int32_t col = 1; col <= field.Cols; ++col)
                entries.append(CellEntry(Model, block, row, col));
            lines.Add(QStringLiteral("ROW_%1=").arg(row) + entries.join(QLatin1Char(',')));
        }
        lines.Add(QString());
    }
    for (std::int32_t block = 1; block <= Model.FieldCount; ++block) {
        const FieldRec &field = Model.Fields(block);
        lines.Add(QStringLiteral("[Default_%1_Columns]").arg(block));
        for (std::int32_t col = 1; col <= field.Cols; ++col)
            lines.Add(QStringLiteral("COL_%1_WIDTH=%2").arg(col).arg(field.Cells(0, col).Width));
        lines.Add(QString());
    }
    return lines.Bytes();
}

QString FUN_Write_Configuration_File(const ModelRec &Model, const QString &Path, bool &SaveFailed)
{
    QString error;
    try {
        // Any exception raised while the text is built, such as a cell outside a table or a list
        // value that ToInt32 rejects, becomes the returned message, and SaveWholeFile is then not
        // called.
        error = SaveWholeFile(Path, DocumentText(Model));
    } catch (const std::exception &failure) {
        error = QString::fromStdString(failure.what());
    } catch (...) {
        error = QStringLiteral("Unknown error");
    }
    // SaveFailed is only ever set here, never cleared, so it stays true across several calls.
    if (!error.isEmpty())
        SaveFailed = true;
    return error;
}
