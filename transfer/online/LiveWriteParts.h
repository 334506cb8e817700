#pragma once

class RegisterSource;
class SettingsGridView;
class StatusLine;
class _Varbex;
struct Declara_Quorvex;

// What a live write works with: the model, the control and its register store as the model reads
// it, the grid and the status line that show the outcome, and two flags: Forcing follows the
// control's pending-write flag while a write waits, `waiting` is set for as long as one does.
struct LiveWriteParts {
    Declara_Quorvex &Declara;
    _Varbex &Varbex;
    const RegisterSource &store;
    SettingsGridView &grid;
    StatusLine &status;
    bool &Forcing;
    bool &waiting;
};
