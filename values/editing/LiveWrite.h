#pragma once
#include "model/valuetexts/RegisterSource.h"
#include "values/editing/TextToRegister.h"
#include <QString>
#include <cstdint>
#include <functional>

// One committed value written to the controller while online: grid cell (Row, Col) of block Field,
// and what its commit asks of the write.
struct CellWrite {
    std::int16_t Field = 0;
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    // Worked out after the wait for an earlier write, with the control's register store: the register
    // and the value to write, or none when the cell has no register to write or the value is refused;
    // and what the model keeps once it is written. A rule of the value alone: it holds its own
    // copies.
    std::function<TypedTarget(const RegisterSource &control)> Target;
    bool ShowPending = true;
    bool ShowCompleted = true;
    // The edited column becomes current again and the grid takes the focus at the end.
    bool Reselect = true;
};

// What a live write came to, once it is shown in the grid and the status line.
struct LiveWriteOutcome {
    enum class Result {
        Written, // the controller holds the value
        Refused, // nothing was sent: the value cannot be written, or the cell has no register
        Failed,  // sent, and the controller did not take it
    };
    Result result = Result::Refused;
    // Refused: why, for the message box; empty when there is nothing to tell.
    QString refusal = {};
    // Written: the target's ModelText.
    QString ModelText = {};
};

// The writes of the commits while online. Each returns once its outcome is shown, whatever block
// the grid shows by then; the commit stores the value or shows the old one again by the outcome.
class LiveWrite
{
public:
    virtual ~LiveWrite() = default;

    // PRO_Write_Cell_Value: one register.
    virtual LiveWriteOutcome WriteCellValue(const CellWrite &write) = 0;
    // FUN_Write_Ascii_Block: a text range's text as one block of registers, for model cell
    // (Row, Col) of block Field.
    virtual LiveWriteOutcome WriteTextBlock(const QString &text, std::int16_t Field, std::int32_t Row,
                                            std::int32_t Col) = 0;
};
