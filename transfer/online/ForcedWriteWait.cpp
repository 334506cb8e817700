/*
 * Polls the control's forcing flag until it drops or the control stalls, and recovers a stalled
 * write by going offline and back online.
 */
#include "transfer/online/ForcedWriteWait.h"

#include "modbusmaster/VarbexInterface.h"
#include "platform/YieldWait.h"
#include "transfer/progress/ControlStall.h"

namespace
{

constexpr int PauseAfterWriteMs = 500;

} // namespace

bool AwaitForcedWrite(_Varbex &Varbex, bool &Forcing)
{
    ControlStall stall(Varbex);
    YieldUntil(
        [&] {
            Forcing = Varbex.FUN_Forzando_analoga();
            return !Forcing;
        },
        [&] { return stall.Deadline(); });
    if (!Forcing)
        return true;
    // Going offline drops the pending write; coming straight back keeps polling alive.
    Varbex.PRO_offline();
    Varbex.PRO_online();
    Forcing = false;
    return false;
}

bool AwaitLiveWrite(_Varbex &Varbex, bool &Forcing)
{
    const bool ended = AwaitForcedWrite(Varbex, Forcing);
    YieldFor(PauseAfterWriteMs);
    // A write the control ended but flagged as an error still counts as failed.
    return ended && !Varbex.FUN_Error_Forzado();
}
