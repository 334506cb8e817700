#pragma once

class _Varbex;

// Waits, yielding, while the control has a forced write pending; Forcing follows the control's flag
// as each look reads it, at least once. A control that stalls (ControlStall) ends the wait: its
// pending write is dropped, as going offline drops it, the control stays online, and the wait
// answers false.
bool AwaitForcedWrite(_Varbex &Varbex, bool &Forcing);
// Waits for a live write just sent, then pauses as the controller needs after a write; true when the
// control wrote it.
bool AwaitLiveWrite(_Varbex &Varbex, bool &Forcing);
