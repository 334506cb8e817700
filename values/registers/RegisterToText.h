#pragma once
#include "model/records/ModelRecords.h"
#include "model/valuetexts/RegisterSource.h"
#include "values/registers/CellAddress.h"
#include "values/registers/SignReading.h"
#include <optional>

// The texts of one data cell from the registers behind it.
struct CellTexts {
    QString shown;  // for the settings grid: a list cell's message text
    QString stored; // for the model cell's Text: a list cell's value as decimal text
};

// The texts of data cell Cells(Row, Col) of block Fields(Field), from the register store of the
// unit SlaveNumber. A plain address gives, in this order, a text range's characters (a zero byte
// as a blank), a list value, or the text of the cell's format word; a byte-half address its byte,
// or the byte's list text. None for an address without a register, a "/" that is no byte half, and
// a register number outside the 32-bit range. No sign reading is applied.
std::optional<CellTexts> FUN_Register_To_Text(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                              std::int32_t Col, const RegisterSource &control,
                                              std::int32_t SlaveNumber);
// The same for a cell whose address was read already.
std::optional<CellTexts> FUN_Register_To_Text(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                              std::int32_t Col, const RegisterSource &control,
                                              std::int32_t SlaveNumber, const CellAddress &address);

// The texts of a value of data cell Cells(Row, Col) of block Fields(Field): a list cell shows the
// message of the value, or the value when no item has it, and keeps the value; any other cell
// shows and keeps the value.
CellTexts CellValueTexts(const ModelRec &Model, std::int32_t Field, std::int32_t Row, std::int32_t Col,
                         std::int32_t value);

// The decimal text of the register of a plain-address cell read by the reading; none when the
// register number lies outside the 32-bit range.
std::optional<QString> SignedRegisterText(const ConstCellRec &cell, const SignReading &reading,
                                          const RegisterSource &control, std::int32_t SlaveNumber);

// True for a Format that has a text of its own: "TIME", "TIMEMM", "TIMESS" or "NUMERIC_UNSIGNED",
// in any letter case and with blanks around it.
bool HasFormatWord(const QString &Format);

// True for a cell whose plain address gives the decimal text of its register: no text range, no
// list and no format word of its own. Only these take a column's sign reading; the others keep
// their own texts, so that a time is never stored as a signed number of minutes.
bool ShowsPlainNumber(const ConstCellRec &cell);
