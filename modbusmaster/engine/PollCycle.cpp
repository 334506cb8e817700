#include "modbusmaster/VarbexLog.h"
#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/engine/ModbusMaster.h"
#include "modbusmaster/frames/ReplyDecoding.h"
#include "modbusmaster/frames/RequestFrames.h"
#include "platform/YieldWait.h"

namespace
{

// Register number of the first register a read request asks for.
std::int32_t FirstRegisterOf(const QByteArray &request)
{
    const auto high = static_cast<std::uint8_t>(request[2]);
    const auto low = static_cast<std::uint8_t>(request[3]);
    return high * 256 + low + 40001;
}

} // namespace

void ModbusMaster::TMR_Pide_Bloques_Timer()
{
    Declara &state = declara();
    StopPollTimer();
    // Never a second request on the wire: the one there re-arms polling when it ends.
    if (!onWire_.isEmpty())
        return;
    bytesPrevios_ = 0;
    TMR_Exception.setEnabled(false);
    if (state.Forzando_Analoga)
        return; // the forced write re-arms polling when it is done
    TMR_Out.setEnabled(false);
    if (state.Comunicacion_Pausada) {
        pollTickSwallowed_ = true;
        return;
    }
    state.Bloque_Perdido = false;
    state.Retry_Actual = 0;
    // From here a failure ends the tick through the time-out, which counts the request as lost.
    try {
        switch (state.Bloques.ChooseBlockToPoll()) {
        case BlockChoice::Nothing:
            return;
        case BlockChoice::OutsideTable:
            TMR_Out.setEnabled(true);
            return;
        case BlockChoice::Chosen:
            SendReadRequest(false);
            return;
        }
    } catch (const std::exception &failure) {
        qCWarning(VarbexLog, "TMR_Pide_Bloques failed: %s", failure.what());
        TMR_Out.setEnabled(true);
    }
}

void ModbusMaster::TMR_Retry_peticion_Timer()
{
    TMR_Retry_peticion.setEnabled(false);
    // The cycle was restarted meanwhile and has its own request out.
    if (!onWire_.isEmpty())
        return;
    TMR_Out.setEnabled(false);
    if (!ReopenPortIfAsked())
        return;
    SendReadRequest(true);
}

void ModbusMaster::SendReadRequest(bool isRetry)
{
    Declara &state = declara();
    const Bloque_Analogas *block = state.Bloques.ActiveBlock();
    // The table changed under a retry: the cycle starts again.
    if (!block) {
        GiveUpRead();
        return;
    }
    const std::optional<QByteArray> frame = ReadRequestFrame(block->rtu, block->inicio, block->final);
    // A block Modbus does not let us read fails without going out.
    if (!frame) {
        CountFailedRequest();
        GiveUpRead();
        return;
    }
    comm2_.setSThreshold(0);
    transaccionOcupada_ = true;
    Send(*frame, isRetry);
    if (isRetry)
        YieldOnce();
}

void ModbusMaster::GiveUpRead()
{
    Declara &state = declara();
    state.Bloques.AdvanceBlock();
    state.Retry_Actual = 0;
    transaccionOcupada_ = false;
    if (state.Comunicacion_Activa && !state.Forzando_Analoga)
        StartPollTimer();
}

void ModbusMaster::ReadReplied(const QByteArray &request, const QByteArray &reply, bool accepted)
{
    Declara &state = declara();
    if (accepted) {
        // Into the registers this request asked for, whatever the table says by now.
        PRO_Decodifica_FC03(reply, static_cast<std::uint8_t>(request[0]), FirstRegisterOf(request),
                            state.Analogas);
    } else {
        ++state.Retry_Actual;
        if (RetriesLeft()) {
            StartRequestTimer(TMR_Retry_peticion);
            return;
        }
    }
    state.Bloques.AdvanceBlock();
    ReplyTail();
}

void ModbusMaster::ReadTimedOut(bool refused)
{
    Declara &state = declara();
    ++state.Retry_Actual;
    if (!refused)
        ++state.Errores_Consecutivos;
    if (RetriesLeft()) {
        StartRequestTimer(TMR_Retry_peticion);
        return;
    }
    if (!refused)
        ++state.Errores_Consecutivos;
    GiveUpRead();
}
