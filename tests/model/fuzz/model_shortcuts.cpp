// Holds the reader's shortcuts to the plain readings they stand for, over the texts of an input
// shaped as the reader's target takes it (a template, then optionally a form feed and a document):
// the number readings of every comma entry and key number, the register an address names for a
// message list, and the list index, driven by the input's key lines, against a plain search of the
// cells in reading order. A difference aborts.
#include "FuzzInput.h"
#include "model/files/FileText.h"
#include "model/reading/CfxSyntax.h"
#include "model/reading/ListCellIndex.h"
#include "model/records/CellTable.h"
#include "model/scanning/Blanks.h"
#include "model/scanning/TextLines.h"
#include "model/scanning/TextScanning.h"
#include "runtime/NumberReading.h"
#include "runtime/NumberText.h"
#include "runtime/TextToNumber.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace
{

void Check(bool same)
{
    if (!same)
        std::abort();
}

// Calls visit(key, value) for every key line of a file's bytes.
template <typename Visit> void ForEachKeyLine(const QByteArray &bytes, Visit visit)
{
    const QString text = FileText(bytes);
    TextLines lines(text);
    QStringView line;
    KeyLine keyLine;
    while (lines.Next(line)) {
        if (KindOfLine(line) == CfxLineKind::Key && SplitKeyLine(line, keyLine))
            visit(keyLine.key, keyLine.value);
    }
}

void CheckNumberReadings(QStringView text)
{
    const double shortcut = NumberOf(text);
    const double plain = TextToNumber(Borrowed(text));
    Check(shortcut == plain || (std::isnan(shortcut) && std::isnan(plain)));
    Check(IsNumber(text) == IsNumberText(Borrowed(text)));
}

// The register k whose number text, trimmed, is the address alone or with "/LO" or "/HI".
std::optional<std::int32_t> PlainListRegister(QStringView address)
{
    QString number = address.toString();
    if (number.endsWith(QLatin1String("/LO")) || number.endsWith(QLatin1String("/HI")))
        number.chop(3);
    bool ok = false;
    const int value = number.toInt(&ok);
    if (!ok || TrimBlanks(NumberText(value)) != number)
        return std::nullopt;
    return value;
}

void CheckEntries(const QByteArray &bytes)
{
    ForEachKeyLine(bytes, [](QStringView key, QStringView value) {
        CheckNumberReadings(TakeKeyNumber(key, KeyNumberForm::End).number);
        CommaEntries entries(value);
        QStringView entry;
        while (entries.Next(entry)) {
            CheckNumberReadings(entry);
            Check(ListRegisterOf(entry) == PlainListRegister(entry));
        }
    });
}

// The first cell in reading order that a list for register k claims, found the plain way.
bool PlainFirstListCell(const CellTable &cells, std::int32_t k, long long &row, long long &col)
{
    const QString a = QString::number(k);
    for (row = 0; row <= cells.UBoundRows(); ++row) {
        for (col = 0; col <= cells.UBoundCols(); ++col) {
            const TableCellRec &cell = cells.Cell(row, col);
            if (!cell.IsList && (cell.Address == a || cell.Address == a + QLatin1String("/LO") ||
                                 cell.Address == a + QLatin1String("/HI")))
                return true;
        }
    }
    return false;
}

// A key ROW...k gives row k of a small table its addresses, as ROWADDRESS_k does; any other key
// with a number k claims a cell for register k, as ADDRESS_k does.
void CheckListIndex(const QByteArray &bytes)
{
    constexpr long long LastRow = 4;
    constexpr long long LastCol = 4;
    CellTable cells;
    cells.Redim(LastRow, LastCol);
    ListCellIndex index(LastCol + 1, cells.Size());
    ForEachKeyLine(bytes, [&](QStringView key, QStringView value) {
        const NumberedKey numbered = TakeKeyNumber(key, KeyNumberForm::End);
        const double number = NumberOf(numbered.number);
        if (!(number >= std::numeric_limits<std::int32_t>::min() &&
              number <= std::numeric_limits<std::int32_t>::max()))
            return;
        const auto k = static_cast<std::int32_t>(number);
        if (numbered.head.startsWith(QLatin1String("ROW"), Qt::CaseInsensitive)) {
            const long long row = std::abs(static_cast<long long>(k)) % (LastRow + 1);
            CommaEntries entries(value);
            QStringView entry;
            for (long long col = 1; col <= LastCol && entries.Next(entry); ++col) {
                TableCellRec &cell = cells.Cell(row, col);
                const QString oldAddress = std::exchange(cell.Address, entry.toString());
                index.AddressChanged(row, col, cell, oldAddress);
            }
            return;
        }
        long long row = 0, col = 0, plainRow = 0, plainCol = 0;
        const bool found = index.TakeFirst(k, row, col);
        Check(found == PlainFirstListCell(cells, k, plainRow, plainCol));
        if (!found)
            return;
        Check(row == plainRow && col == plainCol);
        cells.Cell(row, col).IsList = true;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto [templateBytes, documentBytes] = SplitFuzzInput(data, size);

    CheckEntries(templateBytes);
    CheckEntries(documentBytes);
    CheckListIndex(templateBytes);
    return 0;
}
