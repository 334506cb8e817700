#pragma once
#include "model/records/CheckedArray.h"
#include "model/records/SharedVector.h"
#include <QString>
#include <cstdint>
#include <type_traits>

// The records of a block's cells. A block keeps the header fields once per column and, of every
// cell, only what a cell holds of its own, the fields few cells use only for those cells; the code
// sees each cell as the one record CellRec.

// One entry of a message list.
struct MessageItem {
    std::int32_t Number = 0; // the register value that selects the entry
    QString Text;            // the text shown for it
    bool operator==(const MessageItem &) const = default;
};

// The items of a list cell; item 0 is always empty. Cells whose lists read the same share one
// copy of the items until one of them is changed.
using MessageList = CheckedArray<MessageItem, SharedVector<MessageItem>>;

// The header fields of one column.
struct ColumnHeaderRec {
    bool Modifiable = false;    // the column may be edited and is downloaded
    std::int16_t Width = 0;     // column width in twips
    QString Alignment;          // alignment word of the column
    QString ColType;            // "NUMERIC", "NUMERIC_UNSIGNED", "ASCII", "NUMERIC_OR_ASCII", "TIME"
    QString ModbusRequest;      // poll group of the column, upper case
    QString BitsNegativeFormat; // bit or negative format of the column's values
    bool operator==(const ColumnHeaderRec &) const = default;
};

// What a block's table keeps of every cell of its own. A header cell (row 0) uses only Text.
struct TableCellRec {
    // Written out, so that a table's new cells are not cleared to zeros before each is made empty.
    TableCellRec() {}
    // What reading a document's values and showing them look at comes first, close together.
    QString Text;         // the value as text; the column title in row 0
    QString Format;       // "TIME", "TIMEMM", "TIMESS", "NUMERIC_UNSIGNED" or empty
    bool IsList = false;  // a message-list cell with Items
    bool IsAscii = false; // a text range Address to EndAddress
    QString MinValue;     // lower limit as text
    QString MaxValue;     // upper limit as text
    QString Address;      // register 4xxxx, optionally with "/HI" or "/LO"; first register of a text range
    bool operator==(const TableCellRec &) const = default;
};

// What few cells have: a table keeps it only for the cells that were given it, so that a large
// table is the smaller for every cell that is neither a text range nor a list.
struct RareCellRec {
    QString EndAddress; // last register of a text range
    MessageList Items;  // absent unless IsList
    bool operator==(const RareCellRec &) const = default;
};

// All that one cell holds of its own in one record, for a cell kept outside a table.
struct DataCellRec : TableCellRec, RareCellRec {
    bool operator==(const DataCellRec &) const = default;
};

// One cell of a block under the field names of the model: its own fields and its column's header
// fields, as references into the block's table (a data cell reads its column's header fields).
// A copy refers to the same cell; valid until the table is sized anew. CellRec writes,
// ConstCellRec only reads.
template <bool Const> struct BasicCellRec {
    template <typename T> using Field = std::conditional_t<Const, const T, T> &;

    BasicCellRec(Field<DataCellRec> dataCell, Field<ColumnHeaderRec> columnHeader)
        : BasicCellRec(dataCell, dataCell, columnHeader)
    {
    }
    BasicCellRec(Field<TableCellRec> tableCell, Field<RareCellRec> rareCell,
                 Field<ColumnHeaderRec> columnHeader)
        : MinValue(tableCell.MinValue), MaxValue(tableCell.MaxValue), Address(tableCell.Address),
          EndAddress(rareCell.EndAddress), Modifiable(columnHeader.Modifiable), Text(tableCell.Text),
          Width(columnHeader.Width), Alignment(columnHeader.Alignment), ColType(columnHeader.ColType),
          ModbusRequest(columnHeader.ModbusRequest), BitsNegativeFormat(columnHeader.BitsNegativeFormat),
          IsAscii(tableCell.IsAscii), IsList(tableCell.IsList), Format(tableCell.Format),
          Items(rareCell.Items), cell(tableCell), rare(rareCell), header(columnHeader)
    {
    }
    // A cell that writes can be handed on as one that only reads.
    operator BasicCellRec<true>() const requires(!Const) { return BasicCellRec<true>(cell, rare, header); }

    Field<QString> MinValue;
    Field<QString> MaxValue;
    Field<QString> Address;
    Field<QString> EndAddress;
    Field<bool> Modifiable;
    Field<QString> Text;
    Field<std::int16_t> Width;
    Field<QString> Alignment;
    Field<QString> ColType;
    Field<QString> ModbusRequest;
    Field<QString> BitsNegativeFormat;
    Field<bool> IsAscii;
    Field<bool> IsList;
    Field<QString> Format;
    Field<MessageList> Items;

private:
    Field<TableCellRec> cell;
    Field<RareCellRec> rare;
    Field<ColumnHeaderRec> header;
};
using CellRec = BasicCellRec<false>;
using ConstCellRec = BasicCellRec<true>;
