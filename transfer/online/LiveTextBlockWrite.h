#pragma once
#include "transfer/online/LiveWriteParts.h"
#include "values/editing/LiveWrite.h"

#include <QString>

#include <cstdint>

// FUN_Write_Ascii_Block for a text committed online: the text cell's registers as one
// multiple-register write (AsciiBlockWrite), awaited to its outcome, which the status line tells and
// the cell shows in the written or the failed colours.
// On K7290 hardware the registers of the download range that the text leaves in place are taken
// from the "ALWAYS" polling blocks, which online mode keeps fresh; a range that needs any other is
// refused with the reason. The waits end at the control's deadline.
class LiveTextBlockWrite
{
public:
    explicit LiveTextBlockWrite(const LiveWriteParts &parts);

    // `text` into model cell (Row, Col) of block Field; returns once the outcome is shown.
    LiveWriteOutcome FUN_Write_Ascii_Block(const QString &text, std::int16_t Field, std::int32_t Row,
                                           std::int32_t Col);

private:
    LiveWriteParts parts_;
};
