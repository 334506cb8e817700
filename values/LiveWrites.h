#pragma once
#include "model/valuetexts/RegisterSource.h"
#include "values/WriteTarget.h"
#include <QString>
#include <cstdint>
#include <functional>

// One committed value written to the controller while online (PRO_Write_Cell_Value): grid cell
// (Row, Col) of block Field, and what its commit asks of the write. The write returns once the
// outcome is shown; it runs the commit's steps for the cell of that block whatever block is shown
// by then.
struct CellWrite {
    std::int16_t Field = 0;
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    // Runs after the wait for an earlier write, with the control's register store: the register and
    // the value to write, or none when the cell has no register to write or the value is refused.
    std::function<WriteTarget(const RegisterSource &control)> Target;
    bool ShowPending = true;
    bool ShowCompleted = true;
    // The edited column becomes current again and the grid takes the focus at the end.
    bool Reselect = true;
    std::function<void()> Success;
    std::function<void()> Failure;
};

// The writes of the commits while online. Either may be empty: the commit then stores the value as
// it does offline.
struct LiveWrites {
    std::function<void(const CellWrite &)> PRO_Write_Cell_Value;
    // A text range's text as one block of registers, for model cell (Row, Col) of block Field; true
    // when the controller took it.
    std::function<bool(const QString &text, std::int16_t Field, std::int32_t Row, std::int32_t Col)>
        FUN_Write_Ascii_Block;
};
