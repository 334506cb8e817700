#pragma once
#include "transfer/online/LiveWriteParts.h"
#include "values/editing/LiveWrite.h"

#include <QString>

struct WriteCell;

// PRO_Write_Cell_Value: a value committed online goes to the controller at once as one
// single-register write. The edited cell shows the writing colours while the write waits, then the
// written or the failed ones, and the status line tells the outcome. Everything is addressed to
// the cell of the write, by block, row and column: the colours go to it only while the grid shows
// its block, wherever the grid's current cell stands. A write with no register says that nothing
// was written; a write refused returns why. Every wait ends at the control's deadline, so a write
// stuck in the control fails instead of waiting for ever.
class LiveCellWrite
{
public:
    explicit LiveCellWrite(const LiveWriteParts &parts);

    // Returns once the outcome is shown and the grid takes input again.
    LiveWriteOutcome PRO_Write_Cell_Value(const CellWrite &write);

private:
    using Result = LiveWriteOutcome::Result;

    Result Send(const CellWrite &write, const WriteTarget &target, const QString &Address);
    void ShowOutcome(const CellWrite &write, const WriteTarget &target, Result result,
                     const QString &Address);
    WriteCell CellOf(const CellWrite &write) const;

    LiveWriteParts parts_;
};
