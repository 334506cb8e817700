#pragma once
#include "model/records/CellRecords.h"
#include "model/valuetexts/RegisterSource.h"
#include "values/editing/WriteTarget.h"

// What a typed number writes while online, and what the model keeps once it is written.
struct TypedTarget {
    // MessageValue: V, or the merged register text of "TIMEMM" and "TIMESS".
    WriteTarget write;
    // After a successful write: the minutes part for "TIMEMM", the seconds part for "TIMESS", else V.
    QString ModelText;
};

// FUN_Text_To_Register: the register and value for the number text V (it has passed the numeric
// test and the register range) of data cell E. Only a plain register address has a target. A
// negative value takes the column's BitsNegativeFormat: 16 or more the 16-bit two's complement,
// a bit count below that the magnitude under that sign bit. "TIMEMM" and "TIMESS" merge the
// minutes or seconds with the other part as the control's store holds it, read here, by
// MergeTimePart. Refused, never cut or left undefined: a negative value whose BitsNegativeFormat is
// no number or below 1 bit, a magnitude that reaches the sign bit, a minutes or seconds part that
// MergeTimePart refuses.
TypedTarget FUN_Text_To_Register(const QString &V, const ConstCellRec &E, const RegisterSource &control,
                                 std::int32_t SlaveNumber);

// The time path's write: the minute count to the register of E's Address; for a byte half only
// into its own byte, the other byte as the control's store holds it, read here. None for an
// address without a register. A count outside what the register (-32768 to 65535) or the byte
// (0 to 255) takes is refused.
WriteTarget MinutesToRegister(const ConstCellRec &E, std::int32_t minutes, const QString &timeText,
                              const RegisterSource &control, std::int32_t SlaveNumber);
