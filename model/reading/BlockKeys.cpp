/*
 * Applies the block keys of a template or document line by line to the model: configuration
 * columns, block descriptions and sizes, column headers, per-row addresses, limits and formats,
 * message lists, and row and configuration values. Each handler matches the key against its own
 * patterns and returns Unknown when none fits, so the caller can try another handler. A line the
 * model cannot take throws LineRefused. Table sizings are charged to the shared AllocationBudget.
 * A block's FIELD_n_RC line must precede its table lines, and a per-block ListCellIndex, kept in
 * step by SetAddress, lets each ADDRESS_# line claim its cell.
 */
#include "model/reading/BlockKeys.h"
#include "model/reading/KeyTable.h"
#include "model/reading/ReadOutcomes.h"
#include "model/reading/ReaderLimits.h"
#include "model/records/PooledText.h"
#include "model/scanning/Blanks.h"
#include "model/scanning/SharedEntries.h"
#include "model/scanning/TextScanning.h"
#include "model/scanning/WholeText.h"
#include "model/valuetexts/FormatKind.h"
#include "model/valuetexts/MessageListText.h"
#include "model/valuetexts/TimeText.h"
#include "runtime/NumberReading.h"
#include "runtime/NumberText.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"
#include <algorithm>
#include <charconv>
#include <utility>

namespace
{

// The entry as a text, sharing the text of a neighbouring cell that holds the same: a column
// tends to repeat its limits, formats and values, and a shared text takes no memory of its own.
// Another short text is pooled, so that the cells below that repeat it copy it for free.
QString SharedText(QStringView entry, const QString &neighbour)
{
    // Compared in place: the texts are short, and this runs for most entries read.
    const bool same = !neighbour.isEmpty() && neighbour.size() == entry.size() &&
                      std::equal(entry.begin(), entry.end(), neighbour.constBegin());
    // An empty neighbour never counts as the same, so an empty entry always goes through
    // PooledText.
    return same ? neighbour : PooledText(entry);
}

// QString::number(value), sharing the neighbour's text when it is the same.
QString SharedNumber(std::int32_t value, const QString &neighbour)
{
    // The longest int32 text, "-2147483648", has 11 characters, so 12 always suffices. to_chars
    // writes no terminator, and the end pointer it returns bounds the copy.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    char16_t text[sizeof digits];
    // The ASCII digits are widened into char16_t, and the end returned by std::copy closes the
    // view.
    return SharedText(QStringView(text, std::copy(digits, end, text)), neighbour);
}

// The text of item i of a list, or an empty text.
const QString &ItemText(const MessageList &items, long long i)
{
    // A static so that the returned reference outlives the call. An unallocated list, or an index
    // past UBound, gives this empty text, which SharedText then never matches.
    static const QString none;
    return items.IsAllocated() && i <= items.UBound() ? items(i).Text : none;
}

// A numeric limit: the entry when it reads as a number, otherwise the bound of a 16-bit value.
QString NumericLimit(QStringView entry, const QString &above, QStringView bound)
{
    // An empty or non-numeric entry takes the bound instead, for example "32767" for a maximum.
    return SharedText(IsNumber(entry) ? entry : bound, above);
}

// A time limit in minutes; 0 for an entry that is no time.
QString TimeLimit(QStringView entry)
{
    // A valid time text is stored as its minutes in number text. Anything else stores "0".
    return FUN_Valid_Time_Text(Borrowed(entry)) ? NumberText(FUN_Text_To_Minutes(Borrowed(entry)))
                                                : QStringLiteral("0");
}

// The block report prints configuration values 3 and 4 whatever the number of columns.
constexpr long long ReportedConfigValues = 4;

// Lists are short; a hint beyond this would only reserve memory for entries that are not items.
constexpr qsizetype MaxItemsReserved = 64;

// The # of each pattern is where the key carries its number k. FindKey returns the enum of the
// matching rule, or nothing.
enum class ConfigurationColumnKey { NumericRows, Count, Desc, Width, Alignment, Type };
constexpr std::array ConfigurationColumnKeys{
    Rule("NUMERIC_ROWS", ConfigurationColumnKey::NumericRows),
    Rule("CONFIGURATION_NC", ConfigurationColumnKey::Count),
    Rule("COL_#_DESC", ConfigurationColumnKey::Desc),
    Rule("COL_#_WIDTH", ConfigurationColumnKey::Width),
    Rule("COL_#_ALIGNMENT", ConfigurationColumnKey::Alignment),
    Rule("COL_#_TYPE", ConfigurationColumnKey::Type),
};

enum class ConfigurationFieldKey { Desc, Size };
constexpr std::array ConfigurationFieldKeys{
    Rule("FIELD_#_DESC", ConfigurationFieldKey::Desc),
    Rule("FIELD_#_RC", ConfigurationFieldKey::Size),
};

enum class ColumnKey { Desc, Width, Alignment, Type, Modifiable, ModbusRequest, BitsNegativeFormat };
constexpr std::array ColumnKeys{
    Rule("COL_#_DESC", ColumnKey::Desc),
    Rule("COL_#_WIDTH", ColumnKey::Width),
    Rule("COL_#_ALIGNMENT", ColumnKey::Alignment),
    Rule("COL_#_TYPE", ColumnKey::Type),
    Rule("COL_#_MODIFIABLE", ColumnKey::Modifiable),
    Rule("COL_#_MDBUSREQUEST", ColumnKey::ModbusRequest),
    Rule("COL_#_BITSNEGATIVEFORMAT", ColumnKey::BitsNegativeFormat),
};

enum class RowLayoutKey { Address, AsciiRange, NumericMax, NumericMin, TimeMin, TimeMax, Format };
constexpr std::array RowLayoutKeys{
    Rule("ROWADDRESS_#", RowLayoutKey::Address),
    Rule("ROWASCIIRANGE_#", RowLayoutKey::AsciiRange),
    Rule("ROWADDRESSNUMERICMAXVALUE_#", RowLayoutKey::NumericMax),
    Rule("ROWADDRESSNUMERICMINVALUE_#", RowLayoutKey::NumericMin),
    Rule("ROWADDRESSTIMEMINVALUE_#", RowLayoutKey::TimeMin),
    Rule("ROWADDRESSTIMEMAXVALUE_#", RowLayoutKey::TimeMax),
    Rule("ROWADDRESSFORMAT_#", RowLayoutKey::Format),
};

// Single patterns, tested with NumberedKey::Is by the handlers that accept only one key.
constexpr KeyPattern MessageListKey("ADDRESS_#");
constexpr KeyPattern RowValuesKey("ROW_#");
constexpr KeyPattern ConfigurationValuesKey("FIELD_#");
constexpr KeyPattern ColumnWidthKey("COL_#_WIDTH");

// The text a document's entry gives a cell, by the cell's kind; the items are those of a list cell.
QString DefaultCellText(const TableCellRec &cell, const MessageList &items, const QString &textAbove,
                        QStringView entry)
{
    // A list cell stores a number: the value DefaultListValue picks from its items for the entry.
    if (cell.IsList)
        return SharedNumber(DefaultListValue(items, entry), textAbove);
    // Non-time cells, and time entries already written with a colon, keep the entry as it is.
    if (FormatKindOf(cell.Format) != FormatKind::Time || entry.contains(QLatin1Char(':')))
        return SharedText(entry, textAbove);
    // A bare number in a time cell is taken as minutes and turned into a time text.
    if (IsNumberText(Borrowed(entry)))
        return MinutesToTwoDigitTime(ToInt32(TextToNumber(Borrowed(entry))));
    // Any other time entry falls back to zero time.
    return QStringLiteral("0:00");
}

} // namespace

// Only references are kept, so the model and the budget must outlive this object.
BlockKeys::BlockKeys(Declara_Quorvex &model, AllocationBudget &readingBudget)
    : quorvex(model), budget(readingBudget)
{
}

FieldRec &BlockKeys::Block(std::int32_t n)
{
    return quorvex.Model.Fields(n);
}

FieldRec &BlockKeys::BlockWithTable(std::int32_t n)
{
    FieldRec &field = Block(n);
    // The table is allocated only by SizeBlock, so this catches table lines that come before their
    // block's FIELD_n_RC line.
    if (!field.Cells.IsAllocated())
        throw LineRefused(QStringLiteral("Block %1 has no table (its FIELD_%1_RC line is missing)").arg(n));
    return field;
}

KeyOutcome BlockKeys::ConfigurationColumns(const NumberedKey &key, std::int16_t k, QStringView v)
{
    const std::optional<ConfigurationColumnKey> found = FindKey(key, ConfigurationColumnKeys);
    if (!found)
        return KeyOutcome::Unknown;
    ModelRec &model = quorvex.Model;
    switch (*found) {
    case ConfigurationColumnKey::NumericRows:
        // Any value other than YES turns the numeric-rows setting off.
        model.NumericRows = SameText(v, QLatin1String("YES"));
        break;
    case ConfigurationColumnKey::Count: {
        const std::int16_t count = ToInt16(TextToNumber(Borrowed(v)));
        if (count < 0)
            throw LineRefused(QStringLiteral("The number of configuration columns cannot be negative"));
        // The charge comes before Redim, so a refused count allocates nothing. Redim takes the
        // upper bound, so columns 0 to count are count + 1 elements.
        budget.Spend(count + 1LL);
        model.ConfigColumns.Redim(count);
        model.ConfigColumnCount = count;
        break;
    }
    case ConfigurationColumnKey::Desc:
        model.ConfigColumns(k).Desc = v.toString();
        break;
    case ConfigurationColumnKey::Width: {
        ConfigColumnRec &column = model.ConfigColumns(k);
        column.Width = WholeTextToInt16(Borrowed(v));
        break;
    }
    case ConfigurationColumnKey::Alignment:
        model.ConfigColumns(k).Alignment = v.toString();
        break;
    // The type is accepted but not stored, so the line still counts as applied.
    case ConfigurationColumnKey::Type:
        break;
    }
    return KeyOutcome::Applied;
}

KeyOutcome BlockKeys::ConfigurationFields(const NumberedKey &key, std::int16_t k, QStringView v)
{
    const std::optional<ConfigurationFieldKey> found = FindKey(key, ConfigurationFieldKeys);
    if (!found)
        return KeyOutcome::Unknown;
    if (*found == ConfigurationFieldKey::Size) {
        SizeBlock(k, v);
        return KeyOutcome::Applied;
    }
    FieldRec &field = Block(k);
    // FieldCount grows once per description line, and the check runs before the increment, so the
    // line that would exceed MaxBlockNumber is refused.
    if (quorvex.Model.FieldCount >= MaxBlockNumber)
        throw LineRefused(QStringLiteral("A template describes at most %1 blocks").arg(MaxBlockNumber));
    ++quorvex.Model.FieldCount;
    field.Desc = v.toString();
    return KeyOutcome::Applied;
}

// The value is "rows,cols" with upper bounds, not counts. A value without a comma is ignored, and
// the caller still sees Applied.
void BlockKeys::SizeBlock(std::int16_t k, QStringView v)
{
    const qsizetype comma = v.indexOf(QLatin1Char(','));
    if (comma < 0)
        return;
    const std::int16_t rows = ToInt16(TextToNumber(Borrowed(v.left(comma + 1))));
    const std::int16_t cols = ToInt16(TextToNumber(Borrowed(v.mid(comma + 1))));
    FieldRec &field = Block(k);
    if (rows < 0 || cols < 0)
        throw LineRefused(QStringLiteral("Block %1 cannot have a negative number of rows or columns").arg(k));
    long long otherCells = 0;
    const long long lastBlock = quorvex.Model.Fields.UBound();
    // Block k is left out because its old table is replaced. Only the other blocks' live tables
    // count toward the total.
    for (long long block = 0; block <= lastBlock; ++block) {
        if (block != k)
            otherCells += quorvex.Model.Fields(block).Cells.Size();
    }
    // Row 0 and column 0 are included: "3,4" gives 4 × 5 = 20 cells.
    const long long cells = (rows + 1LL) * (cols + 1LL);
    // This check bounds the cells held at once, while Spend bounds all sizings ever made. For
    // example, with a limit of 1000 and 900 cells elsewhere, 100 cells pass but 101 do not.
    if (otherCells + cells > budget.Limit())
        throw LineRefused(
            QStringLiteral("The block tables would hold more than %1 cells in all").arg(budget.Limit()));
    budget.Spend(cells);
    field.Rows = rows;
    field.Cols = cols;
    field.Cells.Redim(rows, cols);
    // The old index referred to cells that Redim has replaced, so a fresh one takes its place.
    listIndexes.insert_or_assign(k, ListCellIndex(cols + 1LL, cells));
}

KeyOutcome BlockKeys::FieldColumns(const NumberedKey &key, std::int32_t k, QStringView v, std::int32_t n)
{
    // Every line of the section needs the header cell, whatever its key.
    CellTable &cells = BlockWithTable(n).Cells;
    ColumnHeaderRec &header = cells.Header(k);
    const std::optional<ColumnKey> found = FindKey(key, ColumnKeys);
    if (!found)
        return KeyOutcome::Unknown;
    // Column values are trimmed here, while configuration columns keep theirs as given.
    const QStringView value = TrimBlanks(v);
    switch (*found) {
    case ColumnKey::Desc:
        // The description goes into row 0, the header row of the table.
        cells.Cell(0, k).Text = value.toString();
        break;
    case ColumnKey::Width:
        header.Width = WholeTextToInt16(Borrowed(value));
        break;
    case ColumnKey::Alignment:
        header.Alignment = value.toString();
        break;
    case ColumnKey::Type:
        header.ColType = value.toString();
        break;
    case ColumnKey::Modifiable:
        header.Modifiable = SameText(value, QLatin1String("YES"));
        break;
    case ColumnKey::ModbusRequest:
        // The request text is stored in upper case.
        header.ModbusRequest = value.toString().toUpper();
        break;
    case ColumnKey::BitsNegativeFormat:
        header.BitsNegativeFormat = value.toString();
        break;
    }
    return KeyOutcome::Applied;
}

template <typename Apply>
void BlockKeys::ForEachRowEntry(CellTable &cells, std::int16_t k, QStringView v, Apply apply)
{
    const CellTable::Row row = cells.CellsOfRow(k);
    // Row 0 has no row above, so it is its own neighbour for text sharing.
    const CellTable::Row rowAbove = cells.CellsOfRow(k > 0 ? k - 1 : k);
    CommaEntries entries(v);
    QStringView entry;
    // Entries fill columns from 1, in order, as far as the line has entries.
    for (long long i = 1; entries.Next(entry); ++i) {
        TableCellRec &cell = row[i];
        apply(cell, rowAbove[i], entry, i);
    }
}

ListCellIndex &BlockKeys::IndexOf(std::int32_t n, const FieldRec &field)
{
    // The index is built from the table only on the block's first use. Later calls return the same
    // index, which SetAddress keeps current.
    return listIndexes.try_emplace(n, field.Cells).first->second;
}

void BlockKeys::SetAddress(ListCellIndex &index, std::int16_t k, long long i, TableCellRec &cell,
                           QString address)
{
    // The old address is handed over so that the index can move the cell from its old key to its
    // new one.
    const QString oldAddress = std::exchange(cell.Address, std::move(address));
    index.AddressChanged(k, i, cell, oldAddress);
}

KeyOutcome BlockKeys::FieldConfiguration(const NumberedKey &key, std::int16_t k, QStringView v,
                                         std::int32_t n)
{
    const std::optional<RowLayoutKey> found = FindKey(key, RowLayoutKeys);
    if (!found)
        return KeyOutcome::Unknown;
    FieldRec &field = BlockWithTable(n);
    switch (*found) {
    case RowLayoutKey::Address: {
        ListCellIndex &index = IndexOf(n, field);
        // A row's addresses share one allocation; only as many as the row has cells.
        SharedEntries entries(v, field.Cols);
        const CellTable::Row row = field.Cells.CellsOfRow(k);
        QString entry;
        for (long long i = 1; entries.Next(entry); ++i)
            SetAddress(index, k, i, row[i], std::move(entry));
        break;
    }
    case RowLayoutKey::AsciiRange: {
        ListCellIndex &index = IndexOf(n, field);
        ForEachRowEntry(field.Cells, k, v,
                        [&](TableCellRec &cell, const TableCellRec &, QStringView entry, long long i) {
                            // "100-109" stores 100 as the address, 109 as the end address, and
                            // marks the cell ASCII. An entry without a dash sets only the address
                            // and leaves IsAscii as it was.
                            const qsizetype dash = entry.indexOf(QLatin1Char('-'));
                            if (dash < 0) {
                                SetAddress(index, k, i, cell, entry.toString());
                                return;
                            }
                            SetAddress(index, k, i, cell, entry.left(dash).toString());
                            field.Cells.Rare(k, i).EndAddress = entry.mid(dash + 1).toString();
                            cell.IsAscii = true;
                        });
        break;
    }
    case RowLayoutKey::NumericMax:
        ForEachRowEntry(field.Cells, k, v,
                        [](TableCellRec &cell, const TableCellRec &above, QStringView entry, long long) {
                            // Shared with the cell above, since columns tend to repeat their
                            // limits.
                            cell.MaxValue = NumericLimit(entry, above.MaxValue, u"32767");
                        });
        break;
    case RowLayoutKey::NumericMin:
        ForEachRowEntry(field.Cells, k, v,
                        [](TableCellRec &cell, const TableCellRec &above, QStringView entry, long long) {
                            cell.MinValue = NumericLimit(entry, above.MinValue, u"-32768");
                        });
        break;
    case RowLayoutKey::TimeMin:
        ForEachRowEntry(field.Cells, k, v,
                        [](TableCellRec &cell, const TableCellRec &, QStringView entry, long long) {
                            // Time limits are rebuilt each time and never shared with the cell
                            // above.
                            cell.MinValue = TimeLimit(entry);
                        });
        break;
    case RowLayoutKey::TimeMax:
        ForEachRowEntry(field.Cells, k, v,
                        [](TableCellRec &cell, const TableCellRec &, QStringView entry, long long) {
                            cell.MaxValue = TimeLimit(entry);
                        });
        break;
    case RowLayoutKey::Format:
        ForEachRowEntry(field.Cells, k, v,
                        [](TableCellRec &cell, const TableCellRec &above, QStringView entry, long long) {
                            // Formats are trimmed and shared with the cell above.
                            cell.Format = SharedText(TrimBlanks(entry), above.Format);
                        });
        break;
    }
    return KeyOutcome::Applied;
}

KeyOutcome BlockKeys::FieldMessages(const NumberedKey &key, std::int32_t k, QStringView v, std::int32_t n)
{
    if (!key.Is(MessageListKey))
        return KeyOutcome::Unknown;
    MakeMessageList(n, k, v);
    return KeyOutcome::Applied;
}

void BlockKeys::MakeMessageList(std::int32_t n, std::int32_t k, QStringView v)
{
    FieldRec &field = BlockWithTable(n);
    long long row = 0;
    long long col = 0;
    // TakeFirst removes the cell it returns, so successive lines for the same register fill
    // successive matching cells in reading order. When no cell is left, the line is dropped.
    if (!IndexOf(n, field).TakeFirst(k, row, col))
        return;
    field.Cells.Cell(row, col).IsList = true;
    MessageList &items = field.Cells.Rare(row, col).Items;
    // The same line makes the same items.
    if (lastList.IsAllocated() && v == lastListLine) {
        items = lastList;
        return;
    }
    // The list restarts at upper bound 0, and the reservation is capped because a long line may
    // hold few items.
    items.Redim(0);
    items.Reserve(std::min(CommaEntries::Count(v), MaxItemsReserved));
    CommaEntries entries(v);
    QStringView entry;
    for (long long i = 1; entries.Next(entry); ++i) {
        const qsizetype open = FindChar(entry, u'(');
        const qsizetype close = FindChar(entry, u')');
        // An entry without both parentheses is skipped, but i still advances. "(1)On,bad,(2)Off"
        // gives items 1 and 3, and item 2 keeps its default.
        if (open < 0 || close < 0)
            continue;
        if (close < open)
            throw LineRefused(QStringLiteral("Message %1 of the list has its \")\" before its \"(\"").arg(i));
        items.RedimPreserve(i);
        // "(7)Run" gives number 7 and text "Run". The text is shared with the same item of the
        // last list when it matches.
        items(i).Number = ToInt32(NumberOf(entry.mid(open + 1, close - open - 1)));
        items(i).Text = SharedText(entry.mid(close + 1), ItemText(lastList, i));
    }
    // Remembered so that an identical next line can be copied.
    lastListLine = v.toString();
    lastList = items;
}

KeyOutcome BlockKeys::FieldDefault(const NumberedKey &key, std::int16_t k, QStringView v, std::int32_t n)
{
    if (!key.Is(RowValuesKey))
        return KeyOutcome::Unknown;
    FieldRec &field = Block(n);
    // A line has one entry at least: a block without columns has too few for it.
    if (field.Cols < 1)
        return KeyOutcome::TooManyValues;
    if (k > field.Rows)
        return KeyOutcome::RowBeyondBlock;
    const CellTable::Row row = field.Cells.CellsOfRow(k);
    const CellTable::Row rowAbove = field.Cells.CellsOfRow(k > 0 ? k - 1 : k);
    static const MessageList noItems;
    CommaEntries entries(v);
    QStringView entry;
    for (long long i = 1; entries.Next(entry); ++i) {
        // Cells before the extra entry keep the texts already written when this returns.
        if (i > field.Cols)
            return KeyOutcome::TooManyValues;
        TableCellRec &cell = row[i];
        // Only list cells read their items from the rare record. Others use an empty list.
        const MessageList &items = cell.IsList ? std::as_const(field.Cells).Rare(k, i).Items : noItems;
        cell.Text = DefaultCellText(cell, items, rowAbove[i].Text, entry);
    }
    return KeyOutcome::Applied;
}

KeyOutcome BlockKeys::ConfigurationDefault(const NumberedKey &key, std::int16_t k, QStringView v)
{
    if (!key.Is(ConfigurationValuesKey))
        return KeyOutcome::Unknown;
    FieldRec &field = Block(k);
    // The configuration grid and the writer use values 1 to ConfigColumnCount: the rest of a line
    // would only take memory.
    const long long used = std::max<long long>(quorvex.Model.ConfigColumnCount, ReportedConfigValues);
    const long long kept = std::min<long long>(CommaEntries::Count(v), used);
    field.ConfigValues.RedimPreserve(kept);
    CommaEntries entries(v);
    QStringView entry;
    for (long long i = 1; i <= kept && entries.Next(entry); ++i)
        field.ConfigValues(i) = entry.toString();
    return KeyOutcome::Applied;
}

KeyOutcome BlockKeys::DefaultColumns(const NumberedKey &key, std::int32_t k, QStringView v, std::int32_t n)
{
    if (!key.Is(ColumnWidthKey))
        return KeyOutcome::Unknown;
    // Only the width key is taken here. Any other column key is Unknown.
    BlockWithTable(n).Cells.Header(k).Width = WholeTextToInt16(Borrowed(v));
    return KeyOutcome::Applied;
}
