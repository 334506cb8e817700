#pragma once
#include "model/records/ModelRecords.h"
#include "model/valuetexts/RegisterSource.h"
#include "values/registers/RegisterToText.h"
#include <cstdint>
#include <optional>

// How a column's BitsNegativeFormat reads the plain numbers that a register read stores: a blank is
// no sign; none when it is not a number.
std::optional<SignReading> StoredSignReading(const QString &BitsNegativeFormat);

// What a read of the registers behind data cell Cells(Row, Col) of block Fields(Field) gives the
// document (stored) and the settings grid (shown), alike after an upload and while online: a plain
// number by its column's sign reading, any other cell as FUN_Register_To_Text gives it. A number that
// reads as the value the cell holds keeps the cell's text, so that 5.0 stays over a register holding
// 5 and a steady value changes nothing. None where the cell keeps its texts: no register, a register
// number beyond the 32-bit range, a plain number whose column's BitsNegativeFormat is not a number.
// address is the cell's Address as read.
std::optional<CellTexts> RegisterReadTexts(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                           std::int32_t Col, const RegisterSource &control,
                                           std::int32_t SlaveNumber, const CellAddress &address);
