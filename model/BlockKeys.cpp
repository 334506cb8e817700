/*
 * Applies the key lines of a template's block sections to quorvex.Model: configuration columns,
 * block descriptions and table sizes, block column headers, per-row addresses, limits and formats,
 * message lists, and default cell and configuration values. Each handler returns Unknown for a key
 * it does not know and throws LineRefused for a line it cannot take, which ends the reading. Table
 * sizes are charged to the shared AllocationBudget. For each block a ListCellIndex of cell
 * addresses is built on its first ADDRESS_# line, kept up to date by later address lines, and
 * dropped when the block is sized again. Most lines that reach into a block's cells need its
 * FIELD_#_RC line to have come first.
 */
#include "model/BlockKeys.h"
#include "model/Blanks.h"
#include "model/CommaEntries.h"
#include "model/LineRefused.h"
#include "model/MessageListText.h"
#include "model/PlainDigits.h"
#include "model/ReaderLimits.h"
#include "model/TimeText.h"
#include "model/WholeText.h"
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
QString SharedText(QStringView entry, const QString &neighbour)
{
    // Returning the neighbour makes both cells refer to one implicitly shared QString; only equal
    // content is checked, e.g. entry "0" beside a neighbour "0".
    return !neighbour.isEmpty() && neighbour == entry ? neighbour : entry.toString();
}

// QString::number(value), sharing the neighbour's text when it is the same.
QString SharedNumber(std::int32_t value, const QString &neighbour)
{
    // Twelve characters hold any int32, the longest being the 11 of -2147483648, so to_chars
    // cannot run out of room and ptr always marks the end of the digits.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const QLatin1String text(digits, end - digits);
    return neighbour == text ? neighbour : QString(text);
}

// The text of item i of a list cell, or an empty text.
const QString &ItemText(const CellRec &cell, long long i)
{
    // The fallback is a static because the text is returned by reference; the bound test keeps an
    // index past the neighbour's last item from being read, e.g. item 5 of a three-item list.
    static const QString none;
    return cell.IsList && cell.Items.IsAllocated() && i <= cell.Items.UBound() ? cell.Items(i).Text : none;
}

// A numeric limit: the entry when it reads as a number, otherwise the bound of a 16-bit value.
QString NumericLimit(QStringView entry, const QString &above, QLatin1String bound)
{
    // A MaxValue entry "abc" gives "32767" and a MinValue entry "abc" gives "-32768", while "100"
    // is kept, shared with the cell above when that holds "100" too.
    return IsNumber(entry) ? SharedText(entry, above) : QString(bound);
}

// A time limit in minutes; 0 for an entry that is no time.
QString TimeLimit(QStringView entry)
{
    // The minutes come from FUN_Text_To_Minutes and are stored as number text; this builds a new
    // text each time, so time limits are never shared with the cell above.
    return FUN_Valid_Time_Text(Borrowed(entry)) ? NumberText(FUN_Text_To_Minutes(Borrowed(entry)))
                                                : QStringLiteral("0");
}

// The block report prints configuration values 3 and 4 whatever the number of columns.
constexpr long long ReportedConfigValues = 4;

// Lists are short; a hint beyond this would only reserve memory for entries that are not items.
constexpr qsizetype MaxItemsReserved = 64;

} // namespace

// Only references are kept: the model and the budget must outlive this object.
BlockKeys::BlockKeys(Declara_Quorvex &quorvex, AllocationBudget &budget) : quorvex(quorvex), budget(budget) {}

FieldRec &BlockKeys::Block(std::int32_t n)
{
    return quorvex.Model.Fields(n);
}

// Lines that address a block's cells come through here, so before that block's FIELD_n_RC line
// they are refused with a reason naming that line.
FieldRec &BlockKeys::BlockWithTable(std::int32_t n)
{
    FieldRec &field = Block(n);
    if (!field.Cells.IsAllocated())
        throw LineRefused(QStringLiteral("Block %1 has no table (its FIELD_%1_RC line is missing)").arg(n));
    return field;
}

KeyOutcome BlockKeys::ConfigurationColumns(const NumberedKey &key, std::int16_t k, QStringView v)
{
    ModelRec &model = quorvex.Model;
    // Only a value SameText matches with YES sets the flag; any other text clears it.
    if (key.Is(QLatin1String("NUMERIC_ROWS"))) {
        model.NumericRows = SameText(v, QLatin1String("YES"));
    } else if (key.Is(QLatin1String("CONFIGURATION_NC"))) {
        const std::int16_t count = ToInt16(TextToNumber(Borrowed(v)));
        if (count < 0)
            throw LineRefused(QStringLiteral("The number of configuration columns cannot be negative"));
        // Count + 1 slots are charged because the columns run from 0 to count; e.g. 5 charges 6.
        budget.Spend(count + 1LL);
        model.ConfigColumns.Redim(count);
        model.ConfigColumnCount = count;
    } else if (key.Is(QLatin1String("COL_#_DESC"))) {
        // The COL_#_ lines index ConfigColumns by k, so they rely on an earlier CONFIGURATION_NC
        // line having sized it; their values are stored untrimmed.
        model.ConfigColumns(k).Desc = v.toString();
    } else if (key.Is(QLatin1String("COL_#_WIDTH"))) {
        ConfigColumnRec &column = model.ConfigColumns(k);
        column.Width = WholeTextToInt16(Borrowed(v));
    } else if (key.Is(QLatin1String("COL_#_ALIGNMENT"))) {
        model.ConfigColumns(k).Alignment = v.toString();
    } else if (!key.Is(QLatin1String("COL_#_TYPE"))) {
        return KeyOutcome::Unknown;
    }
    return KeyOutcome::Applied;
}

KeyOutcome BlockKeys::ConfigurationFields(const NumberedKey &key, std::int16_t k, QStringView v)
{
    if (key.Is(QLatin1String("FIELD_#_DESC"))) {
        FieldRec &field = Block(k);
        // The limit is tested before the count grows, so the description that would pass
        // MaxBlockNumber is refused and FieldCount stays at the limit; every FIELD_#_DESC line
        // counts, whatever its k.
        if (quorvex.Model.FieldCount >= MaxBlockNumber)
            throw LineRefused(QStringLiteral("A template describes at most %1 blocks").arg(MaxBlockNumber));
        ++quorvex.Model.FieldCount;
        field.Desc = v.toString();
    } else if (key.Is(QLatin1String("FIELD_#_RC"))) {
        SizeBlock(k, v);
    } else {
        return KeyOutcome::Unknown;
    }
    return KeyOutcome::Applied;
}

void BlockKeys::SizeBlock(std::int16_t k, QStringView v)
{
    // A value without a comma leaves the block as it was, and the line still reports Applied.
    const qsizetype comma = v.indexOf(QLatin1Char(','));
    if (comma < 0)
        return;
    // left(comma + 1) keeps the comma in the row text, e.g. "3," for "3,4"; that is what
    // TextToNumber is given.
    const std::int16_t rows = ToInt16(TextToNumber(Borrowed(v.left(comma + 1))));
    const std::int16_t cols = ToInt16(TextToNumber(Borrowed(v.mid(comma + 1))));
    FieldRec &field = Block(k);
    if (rows < 0 || cols < 0)
        throw LineRefused(QStringLiteral("Block %1 cannot have a negative number of rows or columns").arg(k));
    // The budget test leaves out block k's own table, since sizing replaces it; e.g. rows 3 and
    // cols 4 ask for 4 × 5 = 20 cells, bounds 0 to 3 and 0 to 4.
    long long otherCells = 0;
    const long long lastBlock = quorvex.Model.Fields.UBound();
    for (long long block = 0; block <= lastBlock; ++block) {
        if (block != k)
            otherCells += quorvex.Model.Fields(block).Cells.Size();
    }
    const long long cells = (rows + 1LL) * (cols + 1LL);
    if (otherCells + cells > budget.Limit())
        throw LineRefused(
            QStringLiteral("The block tables would hold more than %1 cells in all").arg(budget.Limit()));
    budget.Spend(cells);
    field.Rows = rows;
    field.Cols = cols;
    // Redim empties every cell of the block, so addresses, lists and texts from earlier lines are
    // gone.
    field.Cells.Redim(rows, cols);
    // The index held positions computed with the old column count, for cells that no longer exist,
    // so it is dropped; the next ADDRESS_# line builds a new one.
    listIndexes.erase(k);
}

KeyOutcome BlockKeys::FieldColumns(const NumberedKey &key, std::int32_t k, QStringView v, std::int32_t n)
{
    // Every line of the section needs the header cell, whatever its key.
    CellRec &header = BlockWithTable(n).Cells(0, k);
    // Unlike the configuration columns, these values are trimmed first, which also drops a blank
    // left before a ";" comment; the Modbus request is also upper-cased.
    if (key.Is(QLatin1String("COL_#_DESC")))
        header.Text = TrimBlanks(v).toString();
    else if (key.Is(QLatin1String("COL_#_WIDTH")))
        header.Width = WholeTextToInt16(Borrowed(TrimBlanks(v)));
    else if (key.Is(QLatin1String("COL_#_ALIGNMENT")))
        header.Alignment = TrimBlanks(v).toString();
    else if (key.Is(QLatin1String("COL_#_TYPE")))
        header.ColType = TrimBlanks(v).toString();
    else if (key.Is(QLatin1String("COL_#_MODIFIABLE")))
        header.Modifiable = SameText(TrimBlanks(v), QLatin1String("YES"));
    else if (key.Is(QLatin1String("COL_#_MDBUSREQUEST")))
        header.ModbusRequest = TrimBlanks(v).toString().toUpper();
    else if (key.Is(QLatin1String("COL_#_BITSNEGATIVEFORMAT")))
        header.BitsNegativeFormat = TrimBlanks(v).toString();
    else
        return KeyOutcome::Unknown;
    return KeyOutcome::Applied;
}

template <typename Apply>
void BlockKeys::ForEachRowEntry(std::int32_t n, std::int16_t k, QStringView v, Apply apply)
{
    // Entries fill columns 1 onward of row k, so column 0 is never written here; the neighbour
    // passed on is the same column one row up, or the cell itself on row 0.
    FieldRec &field = BlockWithTable(n);
    CommaEntries entries(v);
    QStringView entry;
    for (long long i = 1; entries.Next(entry); ++i) {
        CellRec &cell = field.Cells(k, i);
        apply(cell, k > 0 ? field.Cells(k - 1, i) : cell, entry, i);
    }
}

ListCellIndex *BlockKeys::IndexOf(std::int32_t n)
{
    const auto index = listIndexes.find(n);
    // Null when no ADDRESS_# line has built an index for block n since it was last sized; then
    // addresses are only stored.
    return index == listIndexes.end() ? nullptr : &index->second;
}

void BlockKeys::SetAddress(ListCellIndex *index, std::int16_t k, long long i, CellRec &cell,
                           QStringView address)
{
    if (index == nullptr) {
        cell.Address = address.toString();
        return;
    }
    // The cell must hold its new address before AddressChanged runs, since the index takes the new
    // key from the cell and the old one from the returned text.
    const QString oldAddress = std::exchange(cell.Address, address.toString());
    index->AddressChanged(k, i, oldAddress, cell);
}

KeyOutcome BlockKeys::FieldConfiguration(const NumberedKey &key, std::int16_t k, QStringView v,
                                         std::int32_t n)
{
    if (key.Is(QLatin1String("ROWADDRESS_#"))) {
        ListCellIndex *index = IndexOf(n);
        ForEachRowEntry(n, k, v, [&](CellRec &cell, const CellRec &, QStringView entry, long long i) {
            SetAddress(index, k, i, cell, entry);
        });
    } else if (key.Is(QLatin1String("ROWASCIIRANGE_#"))) {
        ListCellIndex *index = IndexOf(n);
        ForEachRowEntry(n, k, v, [&](CellRec &cell, const CellRec &, QStringView entry, long long i) {
            // An entry "100-109" sets Address "100", EndAddress "109" and IsAscii; an entry
            // without a dash sets only the address and leaves EndAddress and IsAscii as they were.
            const qsizetype dash = entry.indexOf(QLatin1Char('-'));
            if (dash < 0) {
                SetAddress(index, k, i, cell, entry);
                return;
            }
            SetAddress(index, k, i, cell, entry.left(dash));
            cell.EndAddress = entry.mid(dash + 1).toString();
            cell.IsAscii = true;
        });
    } else if (key.Is(QLatin1String("ROWADDRESSNUMERICMAXVALUE_#"))) {
        ForEachRowEntry(n, k, v, [](CellRec &cell, const CellRec &above, QStringView entry, long long) {
            // Numeric limits share the text of the cell above when it is the same.
            cell.MaxValue = NumericLimit(entry, above.MaxValue, QLatin1String("32767"));
        });
    } else if (key.Is(QLatin1String("ROWADDRESSNUMERICMINVALUE_#"))) {
        ForEachRowEntry(n, k, v, [](CellRec &cell, const CellRec &above, QStringView entry, long long) {
            cell.MinValue = NumericLimit(entry, above.MinValue, QLatin1String("-32768"));
        });
    } else if (key.Is(QLatin1String("ROWADDRESSTIMEMINVALUE_#"))) {
        ForEachRowEntry(n, k, v, [](CellRec &cell, const CellRec &, QStringView entry, long long) {
            cell.MinValue = TimeLimit(entry);
        });
    } else if (key.Is(QLatin1String("ROWADDRESSTIMEMAXVALUE_#"))) {
        ForEachRowEntry(n, k, v, [](CellRec &cell, const CellRec &, QStringView entry, long long) {
            cell.MaxValue = TimeLimit(entry);
        });
    } else if (key.Is(QLatin1String("ROWADDRESSFORMAT_#"))) {
        ForEachRowEntry(n, k, v, [](CellRec &cell, const CellRec &above, QStringView entry, long long) {
            cell.Format = SharedText(TrimBlanks(entry), above.Format);
        });
    } else {
        return KeyOutcome::Unknown;
    }
    return KeyOutcome::Applied;
}

KeyOutcome BlockKeys::FieldMessages(const NumberedKey &key, std::int32_t k, QStringView v, std::int32_t n)
{
    // Here k is the register number that the list's address names, not a row or column.
    if (!key.Is(QLatin1String("ADDRESS_#")))
        return KeyOutcome::Unknown;
    MakeMessageList(n, k, v);
    return KeyOutcome::Applied;
}

void BlockKeys::MakeMessageList(std::int32_t n, std::int32_t k, QStringView v)
{
    FieldRec &field = BlockWithTable(n);
    // try_emplace builds the index from the block's current cells only when block n has none yet.
    ListCellIndex &index = listIndexes.try_emplace(n, field).first->second;
    long long row = 0;
    long long col = 0;
    // TakeFirst gives the earliest cell, in row-by-row order, whose address names register k, and
    // removes it from the index, so repeated ADDRESS_k lines claim such cells one after another;
    // with none left the line has no effect.
    if (!index.TakeFirst(k, row, col))
        return;
    CellRec &cell = field.Cells(row, col);
    // A column of lists tends to repeat the texts of the list above.
    const CellRec &above = row > 0 ? field.Cells(row - 1, col) : cell;
    // Becoming a list takes the cell out of the index for good: AddressChanged skips list cells,
    // and a newly built index leaves them out.
    cell.IsList = true;
    cell.Items.Redim(0);
    cell.Items.Reserve(std::min(CommaEntries::Count(v), MaxItemsReserved));
    CommaEntries entries(v);
    QStringView entry;
    // i counts every entry, skipped or not, so each item keeps the number of its entry in the
    // line.
    for (long long i = 1; entries.Next(entry); ++i) {
        // The first "(" and the first ")" are used: "(3)Run" gives the number read from "3" and
        // the text "Run", everything after the ")" untrimmed; an entry lacking either is passed
        // over.
        const qsizetype open = FindChar(entry, u'(');
        const qsizetype close = FindChar(entry, u')');
        if (open < 0 || close < 0)
            continue;
        // A ")" before the "(", as in "a)b(c", refuses the whole line.
        if (close < open)
            throw LineRefused(QStringLiteral("Message %1 of the list has its \")\" before its \"(\"").arg(i));
        cell.Items.RedimPreserve(i);
        cell.Items(i).Number = ToInt32(NumberOf(entry.mid(open + 1, close - open - 1)));
        cell.Items(i).Text = SharedText(entry.mid(close + 1), ItemText(above, i));
    }
}

KeyOutcome BlockKeys::FieldDefault(const NumberedKey &key, std::int16_t k, QStringView v, std::int32_t n)
{
    if (!key.Is(QLatin1String("ROW_#")))
        return KeyOutcome::Unknown;
    FieldRec &field = Block(n);
    CommaEntries entries(v);
    QStringView entry;
    for (long long i = 1; entries.Next(entry); ++i) {
        // Tested before any store, so an entry past the last column refuses the line while the
        // entries before it stay written; e.g. with 4 columns, ROW_1=a,b,c,d,e keeps a to d.
        if (i > field.Cols)
            return KeyOutcome::Refused;
        // A row past the block's last one stores nothing but is still checked against the column
        // count, and reports Applied.
        if (k <= field.Rows) {
            CellRec &cell = field.Cells(k, i);
            // On row 0 the cell's own text stands in for the text above.
            cell.Text = DefaultCellText(n, k, i, cell, k > 0 ? field.Cells(k - 1, i).Text : cell.Text, entry);
        }
    }
    return KeyOutcome::Applied;
}

QString BlockKeys::DefaultCellText(std::int32_t n, std::int16_t k, long long i, const CellRec &cell,
                                   const QString &textAbove, QStringView entry)
{
    // A list cell stores, as decimal text, the number FUN_Default_List_Value gives for the entry.
    if (cell.IsList)
        return SharedNumber(
            FUN_Default_List_Value(quorvex.Model, n, k, static_cast<std::int32_t>(i), Borrowed(entry)),
            textAbove);
    // Outside the TIME format, or when the entry already holds a colon, the entry is stored as
    // written.
    if (!SameText(cell.Format, QLatin1String("TIME")) || entry.contains(QLatin1Char(':')))
        return SharedText(entry, textAbove);
    // A TIME entry without a colon is taken as minutes, e.g. "90" goes through
    // MinutesToTwoDigitTime; an entry that is no number gives "0:00".
    if (IsNumberText(Borrowed(entry)))
        return MinutesToTwoDigitTime(ToInt32(TextToNumber(Borrowed(entry))));
    return QStringLiteral("0:00");
}

KeyOutcome BlockKeys::ConfigurationDefault(const NumberedKey &key, std::int16_t k, QStringView v)
{
    if (!key.Is(QLatin1String("FIELD_#")))
        return KeyOutcome::Unknown;
    FieldRec &field = Block(k);
    // The configuration grid and the writer use values 1 to ConfigColumnCount: the rest of a line
    // would only take memory.
    const long long used = std::max<long long>(quorvex.Model.ConfigColumnCount, ReportedConfigValues);
    const long long kept = std::min<long long>(CommaEntries::Count(v), used);
    // RedimPreserve sets the length to the kept count, so a later, shorter line for the same block
    // shortens its values, and the values kept are overwritten.
    field.ConfigValues.RedimPreserve(kept);
    CommaEntries entries(v);
    QStringView entry;
    for (long long i = 1; i <= kept && entries.Next(entry); ++i)
        field.ConfigValues(i) = entry.toString();
    return KeyOutcome::Applied;
}

KeyOutcome BlockKeys::DefaultColumns(const NumberedKey &key, std::int32_t k, QStringView v, std::int32_t n)
{
    if (!key.Is(QLatin1String("COL_#_WIDTH")))
        return KeyOutcome::Unknown;
    // Only the width of header cell (0, k) is taken from these columns; any other key is Unknown.
    BlockWithTable(n).Cells(0, k).Width = WholeTextToInt16(Borrowed(v));
    return KeyOutcome::Applied;
}
