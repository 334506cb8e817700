#pragma once
#include "values/editing/LiveWrite.h"

#include <QString>

#include <cstdint>

class RegisterSource;
class SettingsGridView;
class StatusLine;
class _Varbex;
struct Declara_Quorvex;

// FUN_Write_Ascii_Block for a text committed online: the text cell's registers as one
// multiple-register write (AsciiBlockWrite), awaited to its outcome, which the status line tells and
// the cell shows in the written or the failed colours.
// On K7290 hardware the registers of the download range that the text leaves in place are taken
// from the "ALWAYS" polling blocks, which online mode keeps fresh; a range that needs any other is
// refused with the reason. The waits end at the control's deadline.
class LiveTextBlockWrite
{
public:
    // store: the control's register store as the model reads it. Forcing follows the control's
    // pending-write flag while the write waits; `waiting` is set for as long as it does.
    LiveTextBlockWrite(const Declara_Quorvex &Declara, _Varbex &Varbex, const RegisterSource &store,
                       SettingsGridView &grid, StatusLine &status, bool &Forcing, bool &waiting);

    // `text` into model cell (Row, Col) of block Field; returns once the outcome is shown.
    LiveWriteOutcome FUN_Write_Ascii_Block(const QString &text, std::int16_t Field, std::int32_t Row,
                                           std::int32_t Col);

private:
    const Declara_Quorvex &Declara_;
    _Varbex &Varbex_;
    const RegisterSource &store_;
    SettingsGridView &grid_;
    StatusLine &status_;
    bool &Forcing_;
    bool &waiting_;
};
