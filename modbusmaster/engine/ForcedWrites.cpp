/*
 * Writes holding registers on a slave, one register or several. A public call records the write in
 * the shared state and stops polling, and QueueWrite waits for the line and starts
 * TMR_Forza_analoga. Its tick builds the frame and sends it. A reply reaches WriteReplied and a
 * time-out reaches WriteTimedOut. Both retry through TMR_Retry until the retries run out, when
 * FailWrite raises Error_Forzado. A write that succeeds stores its values in the register store,
 * and polling starts again when the control is online.
 */
#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/engine/ModbusMaster.h"
#include "modbusmaster/frames/ExceptionResponse.h"
#include "modbusmaster/frames/ReplyDecoding.h"
#include "modbusmaster/frames/RequestFrames.h"
#include "platform/YieldWait.h"
#include <algorithm>
#include <span>

namespace
{

// A single write waits this long for the host to see the previous write's failure.
constexpr int FailureNoticeMs = 2000;
// A function byte above this marks an exception reply.
constexpr std::uint8_t ExceptionFlag = 0x80;
// Retry_Actual beyond the limit, so that an exception reply is not retried.
constexpr int NoMoreRetries = 10;

// A multiple write's values: index 0 is not sent.
std::span<const std::int32_t> ValuesToSend(const QVector<std::int32_t> &valores)
{
    // Example: {0, 10, 20} sends 10 and 20; an empty vector gives an empty span.
    return std::span<const std::int32_t>(valores.constData(), static_cast<std::size_t>(valores.size()))
        .subspan(valores.isEmpty() ? 0 : 1);
}

} // namespace

// Only records the write: nothing goes out, and the pending flag stays until PRO_offline.
void ModbusMaster::Forza_Single_Analoga(std::int32_t un, std::int32_t direc, std::int32_t valor)
{
    Declara &state = declara();
    state.Forzando_Analoga = true;
    state.RTU_Forzado = un;
    state.Direccion_Forzada = direc;
    state.Valor_Forzado = valor;
}

void ModbusMaster::Forza_Single_Analoga_1(std::int32_t direc, std::int32_t valor)
{
    Declara &state = declara();
    state.Forzado_Multiple = false;
    StopPollTimer();
    // Waits at most FailureNoticeMs while the previous write's failure is still raised, and then
    // clears it below.
    YieldWhile([&state] { return state.Error_Forzado; }, FailureNoticeMs);
    state.Valor_Forzado = valor;
    state.Bloque_Perdido = false;
    state.Forzando_Analoga = true;
    // A single write goes to the slave in use, not to one passed in.
    state.RTU_Forzado = state.RTU_Actual;
    state.Direccion_Forzada = direc;
    state.Error_Forzado = false;
    QueueWrite();
}

void ModbusMaster::Forza_Multiple_Analoga_1(std::int32_t un, std::int32_t direc,
                                            const QVector<std::int32_t> &arrdat)
{
    Declara &state = declara();
    StopPollTimer();
    state.Forzado_Multiple = true;
    state.Bloque_Perdido = false;
    state.Forzando_Analoga = true;
    state.RTU_Forzado = un;
    state.Direccion_Forzada = direc;
    state.Valores_Forzados = arrdat;
    state.Error_Forzado = false;
    QueueWrite();
}

// The new write replaces a pending one; a frame Modbus forbids fails at once, unsent. The retries
// count from zero once the read on the wire has used its own.
void ModbusMaster::QueueWrite()
{
    // Stops a retry of the write being replaced from firing.
    StopWriteRetry();
    if (!PendingWriteFrame()) {
        FailWriteAtOnce();
        return;
    }
    WaitUntilLineIsFree();
    declara().Retry_Actual = 0;
    // When a reply came, the Delay counts from that reply, not from now.
    StartRequestTimer(TMR_Forza_analoga);
}

void ModbusMaster::WaitUntilLineIsFree() const
{
    YieldWhile([this] { return transaccionOcupada_ || !onWire_.isEmpty(); });
}

std::optional<QByteArray> ModbusMaster::PendingWriteFrame() const
{
    const Declara &state = declara();
    if (state.Forzado_Multiple)
        return MultipleWriteFrame(state.RTU_Forzado, state.Direccion_Forzada,
                                  ValuesToSend(state.Valores_Forzados));
    return SingleWriteFrame(state.RTU_Forzado, state.Direccion_Forzada, state.Valor_Forzado);
}

void ModbusMaster::TMR_Forza_analoga_Timer()
{
    Declara &state = declara();
    bytesPrevios_ = 0;
    // Both timers are stopped so this tick fires once; Send arms them again.
    TMR_Exception.setEnabled(false);
    TMR_Forza_analoga.setEnabled(false);
    const std::optional<QByteArray> frame = PendingWriteFrame();
    if (!frame) {
        FailWriteAtOnce();
        return;
    }
    TMR_Out.setEnabled(false);
    // Set again so that HandleCompleteReply routes the reply to WriteReplied.
    state.Forzando_Analoga = true;
    sentWrite_.direccion = state.Direccion_Forzada;
    const std::span<const std::int32_t> values = ValuesToSend(state.Valores_Forzados);
    // A single write keeps no values; its reply is decoded by PRO_Decodifica_FC06 instead.
    sentWrite_.values = state.Forzado_Multiple ? QVector<std::int32_t>(values.begin(), values.end())
                                               : QVector<std::int32_t>();
    Send(*frame, true);
    YieldOnce();
}

void ModbusMaster::TMR_Retry_Timer()
{
    StopWriteRetry();
    TMR_Out.setEnabled(false);
    if (declara().Comunicacion_Pausada) {
        // PRO_Continua_Comunicacion reruns this tick if the write is still pending.
        writeRetrySwallowed_ = true;
        return;
    }
    if (!ReopenPortIfAsked())
        return;
    TMR_Forza_analoga_Timer();
}

void ModbusMaster::FailWrite()
{
    Declara &state = declara();
    state.Error_Forzado = true;
    TMR_Forza_analoga.setEnabled(false);
    // Cleared so that later replies are no longer routed as a write.
    state.Forzando_Analoga = false;
    state.Retry_Actual = 0;
}

void ModbusMaster::FailWriteAtOnce()
{
    FailWrite();
    // No reply will come to call ReplyTail, so polling is restarted here.
    if (declara().Modo_Online)
        StartPollTimer();
}

void ModbusMaster::WriteReplied(const QByteArray &request, const QByteArray &reply, bool accepted)
{
    Declara &state = declara();
    if (!accepted) {
        // With Max_Retries 3, the first two failures retry and the third gives up.
        ++state.Retry_Actual;
        if (RetriesLeft()) {
            StartRequestTimer(TMR_Retry);
            return;
        }
        FailWrite();
        // Forzando_Analoga is now false, so ReplyTail restarts polling when online.
        ReplyTail();
        return;
    }
    StopWriteRetry();
    // Where the write went out, even if another write was queued meanwhile.
    if (request[1] == 6)
        PRO_Decodifica_FC06(reply, sentWrite_.direccion, state.Analogas);
    else
        state.Analogas.StoreWrittenValues(sentWrite_.direccion, sentWrite_.values);
    state.Direccion_Forzada = 0;
    state.Valor_Forzado = 0;
    state.Bloques.Inicializa_Contador_Bloques();
    state.Forzando_Analoga = false;
    ReplyTail();
}

void ModbusMaster::WriteTimedOut(const QByteArray &waiting, bool accepted, bool refused,
                                 const QString &cadenaRx)
{
    Declara &state = declara();
    // A slave's exception reply proves the line works, so it does not count toward lost
    // communication.
    if (!refused)
        ++state.Errores_Consecutivos;
    ++state.Retry_Actual;
    if (accepted) {
        const auto function = static_cast<std::uint8_t>(waiting[1]);
        const auto code = static_cast<std::uint8_t>(waiting[2]);
        if (function > ExceptionFlag) {
            exceptionResponse_ = ExceptionResponseText(function, code);
            // Example: Max_Retries 3 sets Retry_Actual to 13, so RetriesLeft is false and the
            // write fails now; a busy exception is retried.
            if (!ExceptionIsBusy(function, code))
                state.Retry_Actual =
                    static_cast<std::uint8_t>(std::min(255, state.Max_Retries + NoMoreRetries));
        }
    }
    // Keeps the short reply's text for the host.
    cadenaRx_ = cadenaRx;
    if (RetriesLeft()) {
        StartRequestTimer(TMR_Retry);
        return;
    }
    FailWrite();
    // This path does not go through ReplyTail, so polling is restarted here when online.
    if (state.Modo_Online)
        StartPollTimer();
}
