#include "modbusmaster/engine/ModbusMaster.h"
#include "modbusmaster/LibraryPath.h"
#include "modbusmaster/VarbexLog.h"
#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/frames/ReplyCheck.h"
#include "modbusmaster/link/PortProbe.h"
#include "modbusmaster/link/ReopenableDevice.h"
#include "modbusmaster/traffic/TrafficTexts.h"
#include "platform/PortMap.h"
#include "platform/YieldWait.h"
#include <QFileInfo>
#include <algorithm>

namespace
{

// A reopen lets the message loop run this many times between closing and opening the port.
constexpr int ReopenYields = 1000;
// Ten failed replies in a row mean the link is lost.
constexpr std::uint8_t LostAfterErrors = 10;
constexpr std::uint8_t LostErrorCount = 11;
constexpr int LongestTimerInterval = 65535;

bool IsReadRequest(const QByteArray &request)
{
    return !request.isEmpty() && request[1] == 3;
}

} // namespace

ModbusMaster::ModbusMaster(QObject *parent) : QObject(parent), log_(QFileInfo(LibraryPath()).absolutePath())
{
    connect(&TMR_Pide_Bloques, &ClassicTimer::Timer, this,
            [this] { SendingTick("TMR_Pide_Bloques", [this] { TMR_Pide_Bloques_Timer(); }); });
    connect(&TMR_Retry_peticion, &ClassicTimer::Timer, this,
            [this] { SendingTick("TMR_Retry_peticion", [this] { TMR_Retry_peticion_Timer(); }); });
    connect(&TMR_Exception, &ClassicTimer::Timer, this,
            [this] { Guarded("TMR_Exception", [this] { TMR_Exception_Timer(); }); });
    connect(&TMR_Out, &ClassicTimer::Timer, this,
            [this] { Guarded("TMR_Out", [this] { TMR_Out_Timer(); }); });
    connect(&TMR_Forza_analoga, &ClassicTimer::Timer, this,
            [this] { SendingTick("TMR_Forza_analoga", [this] { TMR_Forza_analoga_Timer(); }); });
    connect(&TMR_Retry, &ClassicTimer::Timer, this,
            [this] { SendingTick("TMR_Retry", [this] { TMR_Retry_Timer(); }); });
    connect(&TMR_Reabre_Puerto, &ClassicTimer::Timer, this,
            [this] { Guarded("TMR_Reabre_Puerto", [this] { TMR_Reabre_Puerto_Timer(); }); });
    connect(&comm2_, &CommPort::OnComm, this,
            [this] { Guarded("comm2_OnComm", [this] { comm2_OnComm(); }); });
}

// No failure leaves a handler: it is logged, and the poll tick turns its own into a lost request.
template <class Handler> void ModbusMaster::Guarded(const char *handlerName, Handler handler)
{
    try {
        handler();
    } catch (const std::exception &failure) {
        qCWarning(VarbexLog, "%s failed: %s", handlerName, failure.what());
    }
}

template <class Handler> void ModbusMaster::SendingTick(const char *handlerName, Handler handler)
{
    replyCameAt_.reset();
    Guarded(handlerName, handler);
}

// --- Serial-link settings -------------------------------------------------------------------------

void ModbusMaster::PRO_Detecta_Puertos()
{
    Declara &state = declara();
    state.Puertos_Disponibles = ::PRO_Detecta_Puertos(comm2_);
    state.Hay_Puertos = AnyPortAvailable(state.Puertos_Disponibles);
}

void ModbusMaster::PRO_Lee_SerLink()
{
    declara().serLink = SerialLinkSettings::Read();
    PRO_Aplica_SerLink();
}

void ModbusMaster::PRO_Aplica_SerLink()
{
    Declara &state = declara();
    ApplySerialLink(::PRO_Aplica_SerLink(state.serLink, state.Puertos_Disponibles, *state.messageBox));
}

void ModbusMaster::ApplySerialLink(const AppliedSerialLink &applied)
{
    Declara &state = declara();
    applied_ = applied;
    state.Bloques.SetSlaveOfEveryBlock(applied.RTU_Actual);
    state.RTU_Actual = applied.RTU_Actual;
    state.Settings_Actual = applied.Settings_Actual;
    state.Puerto_Actual = applied.Puerto_Actual;
    SetIntervals(applied.delayMs, applied.timeOutMs);
    state.Max_Retries = applied.Max_Retries;
}

// --- Port and polling -----------------------------------------------------------------------------

void ModbusMaster::Activa_comunicacion()
{
    Declara &state = declara();
    PRO_Aplica_SerLink();
    // The settings dialog's values are in use from here: its reopen request is met.
    state.Reabrir_Puerto = false;
    TMR_Reabre_Puerto.setEnabled(false);
    if (comm2_.PortOpen())
        comm2_.setPortOpen(false);
    // With none found available, the port the settings name is opened all the same: its failure
    // tells why (an adapter missing, a permission refused), and an adapter plugged in since opens.
    const int port = state.Puerto_Actual != 0 ? state.Puerto_Actual : NamedPort(state.serLink.SerLink_Port);
    comm2_.setPortNumber(port);
    comm2_.setSettings(state.Settings_Actual);
    OpenPort();
    state.Puerto_Actual = static_cast<std::int16_t>(port);

    state.Comunicacion_Activa = true;
    state.Bloques.Inicializa_Contador_Bloques();
    state.Lost_Communication = false;
    state.Errores_Consecutivos = 0;
    state.Bloque_Perdido = false;
    WriteLog(StartLogLine(clock_.Now()));
    // The port was opened anew: the first request waits a whole Delay.
    replyCameAt_.reset();
    StartPollTimer();
}

void ModbusMaster::Desactiva_comunicacion()
{
    declara().Comunicacion_Activa = false;
    StopPollTimer();
    TMR_Reabre_Puerto.setEnabled(false);
}

void ModbusMaster::OpenPort()
{
    comm2_.setPortOpen(true);
    comm2_.setRTSEnable(applied_.rtsEnable);
    comm2_.setDTREnable(applied_.dtrEnable);
    comm2_.setHandshaking(applied_.handshaking);
}

// The port failed while polling: the device may come back at its path (an adapter plugged in
// again). Polling never stopped, so the first answer after the open ends the lost communication.
void ModbusMaster::TMR_Reabre_Puerto_Timer()
{
    if (!declara().Comunicacion_Activa || comm2_.PortOpen()) {
        TMR_Reabre_Puerto.setEnabled(false);
        return;
    }
    try {
        OpenPort();
    } catch (const CommPortError &) {
        return; // still gone: the next tick tries again
    }
    TMR_Reabre_Puerto.setEnabled(false);
}

void ModbusMaster::FUN_Abre_Puerto(std::int16_t num_p, const QString &cad_set)
{
    Declara &state = declara();
    comm2_.setPortNumber(num_p);
    comm2_.setSettings(cad_set);
    state.Puerto_Actual = num_p;
    state.Settings_Actual = cad_set;
    comm2_.setPortOpen(true);
}

void ModbusMaster::FUN_Cierra_Puerto()
{
    TMR_Reabre_Puerto.setEnabled(false);
    comm2_.setPortOpen(false);
}

// The platform's timers take 0 to 65535 ms.
void ModbusMaster::FUN_Define_Timers(std::int32_t betweenBlocks, std::int32_t timeOut)
{
    SetIntervals(std::clamp(betweenBlocks, 0, LongestTimerInterval),
                 std::clamp(timeOut, 0, LongestTimerInterval));
}

// Polling, the request retry, the forced write and its retry all wait the same Delay.
void ModbusMaster::SetIntervals(int delayMs, int timeOutMs)
{
    for (ClassicTimer *timer : {&TMR_Pide_Bloques, &TMR_Retry, &TMR_Retry_peticion, &TMR_Forza_analoga})
        timer->setInterval(delayMs);
    TMR_Out.setInterval(timeOutMs);
}

bool ModbusMaster::Salida_puerto_1(const QByteArray &bytes)
{
    return comm2_.Output(bytes);
}

void ModbusMaster::PRO_online()
{
    declara().Modo_Online = true;
}

// Going offline also drops a pending forced write.
void ModbusMaster::PRO_offline()
{
    declara().Modo_Online = false;
    declara().Forzando_Analoga = false;
}

void ModbusMaster::PRO_Pausa_Comunicacion()
{
    declara().Comunicacion_Pausada = true;
}

// A poll tick or write retry that the pause swallowed runs now, so the cycle and a pending write
// go on from where they stood.
void ModbusMaster::PRO_Continua_Comunicacion()
{
    declara().Comunicacion_Pausada = false;
    if (std::exchange(pollTickSwallowed_, false))
        Guarded("TMR_Pide_Bloques", [this] { TMR_Pide_Bloques_Timer(); });
    if (std::exchange(writeRetrySwallowed_, false) && declara().Forzando_Analoga)
        Guarded("TMR_Retry", [this] { TMR_Retry_Timer(); });
}

void ModbusMaster::PRO_Define_retries(std::uint8_t ret)
{
    declara().Max_Retries = ret;
}

void ModbusMaster::Limpia_Retry()
{
    declara().Retry_Actual = 0;
}

void ModbusMaster::PRO_Limpia_Error_Forzado()
{
    declara().Error_Forzado = false;
}

void ModbusMaster::StartRequestTimer(ClassicTimer &timer)
{
    if (replyCameAt_)
        timer.setEnabledSince(*replyCameAt_);
    else
        timer.setEnabled(true);
}

void ModbusMaster::StopPollTimer()
{
    TMR_Pide_Bloques.setEnabled(false);
    pollTickSwallowed_ = false;
}

void ModbusMaster::StopWriteRetry()
{
    TMR_Retry.setEnabled(false);
    writeRetrySwallowed_ = false;
}

// Reabrir_Puerto: the settings dialog asked for the port to be reopened with its new values.
// Returns whether the caller may still send: false when the port did not open again, or when the
// restarted poll cycle already put a request on the wire meanwhile.
bool ModbusMaster::ReopenPortIfAsked()
{
    Declara &state = declara();
    if (!state.Reabrir_Puerto)
        return true;
    state.Reabrir_Puerto = false;
    Desactiva_comunicacion();
    for (int i = 0; i < ReopenYields; ++i)
        YieldOnce();
    try {
        Activa_comunicacion();
    } catch (const std::exception &) {
        PollUntilThePortReopens();
        return false;
    }
    return onWire_.isEmpty();
}

// The port did not open again: the read in hand no longer holds the line and a pending write fails,
// but polling goes on as for a port that failed while polling, so that the port is opened once it
// is back and its first answer ends the lost communication.
void ModbusMaster::PollUntilThePortReopens()
{
    Declara &state = declara();
    transaccionOcupada_ = false;
    onWire_.clear();
    if (state.Forzando_Analoga)
        FailWrite();
    state.Comunicacion_Activa = true;
    PortFailed();
    StartPollTimer();
}

void ModbusMaster::Limpiar_TX_RX()
{
    cadenaRx_.clear();
    cadenaTx_.clear();
}

// --- Sending --------------------------------------------------------------------------------------

// Whatever waits from before (a late reply) is dropped, then the frame goes out and everything that
// ends the exchange is armed before anything else can run. A frame the port did not take times out
// like an unanswered one, but is neither counted nor shown as sent.
void ModbusMaster::Send(const QByteArray &frame, bool emptyCadenaRx)
{
    comm2_.setInBufferCount(0);
    const bool written = Salida_puerto_1(frame);
    onWire_ = frame;
    comm2_.setRThreshold(CompleteReplyLength(frame));
    // The check for a short reply mostly falls due before the time-out: set first, it leaves the
    // timers' one descriptor set once rather than twice.
    bytesPrevios_ = 0;
    TMR_Exception.setEnabled(true);
    TMR_Out.setEnabled(true);
    if (!written)
        return;
    declara().counters.CountRequest();
    TraceRequest(frame, emptyCadenaRx);
}

void ModbusMaster::TraceRequest(const QByteArray &frame, bool emptyCadenaRx)
{
    if (emptyCadenaRx)
        cadenaRx_.clear();
    const RequestTraces traces = RequestTexts(clock_.Now(), frame, TracesInUse());
    cadenaTx_ = traces.cadenaTx;
    ShowRow(traces.monitorRow);
    emit CadenasTXRX(cadenaTx_, QString());
    WriteLog(traces.logLine);
}

TracesWanted ModbusMaster::TracesInUse() const
{
    const Declara &state = declara();
    return {state.Monitor_Abierto && !state.Monitor_Detenido, state.Opcion_Store_Serial};
}

void ModbusMaster::ShowRow(const QString &row)
{
    // Empty when the frame was traced while the monitor had no use for it.
    if (!row.isEmpty())
        declara().monitor->AddTrafficRow(row);
}

void ModbusMaster::WriteLog(const QString &line)
{
    if (TracesInUse().logLine && !line.isEmpty())
        log_.PRO_Escribe_Log(line, *declara().monitor);
}

// --- Receiving ------------------------------------------------------------------------------------

void ModbusMaster::comm2_OnComm()
{
    if (comm2_.CommEvent() == CommPort::EventError) {
        PortFailed();
        return;
    }
    if (comm2_.CommEvent() != CommPort::EventReceive)
        return;
    const auto cameAt = std::chrono::steady_clock::now();
    const QByteArray bytes = comm2_.Input();
    // Bytes that no request asked for never reach the store.
    if (bytes.isEmpty() || onWire_.isEmpty())
        return;
    replyCameAt_ = cameAt;
    HandleCompleteReply(bytes);
}

void ModbusMaster::HandleCompleteReply(const QByteArray &reply)
{
    Declara &state = declara();
    bytesPrevios_ = 0;
    TMR_Exception.setEnabled(false);
    TMR_Out.setEnabled(false);
    const QByteArray request = std::exchange(onWire_, QByteArray());

    const ReplyCheck check = CheckReply(request, reply);
    const bool accepted = check.verdict == ReplyVerdict::Good;
    const ReplyTraces traces = CompleteReplyTexts(clock_.Now(), reply, accepted, TracesInUse());
    ShowRow(traces.monitorRow);
    emit CadenasTXRX(QString(), traces.eventText);
    if (accepted) {
        state.counters.CountGoodReply();
        state.Errores_Consecutivos = 0;
        state.Lost_Communication = false;
        state.Bloque_Perdido = false;
    } else {
        CountBadReply();
    }
    WriteLog(traces.logLine);
    cadenaRx_ = traces.cadenaRx;

    if (IsReadRequest(request))
        ReadReplied(request, reply, accepted);
    else if (!request.isEmpty() && state.Forzando_Analoga)
        WriteReplied(request, reply, accepted);
    else
        ReplyTail();
}

void ModbusMaster::TMR_Exception_Timer()
{
    const int waiting = comm2_.InBufferCount();
    if (waiting < 1)
        return;
    if (waiting != bytesPrevios_) {
        bytesPrevios_ = waiting;
        return;
    }
    // The reply stopped short of its length.
    bytesPrevios_ = 0;
    TMR_Exception.setEnabled(false);
    TMR_Out_Timer();
}

void ModbusMaster::TMR_Out_Timer()
{
    QByteArray waiting;
    if (comm2_.InBufferCount() > 0) {
        waiting = comm2_.Input();
        comm2_.setInBufferCount(0);
    }
    HandleReplyTimeOut(waiting);
}

void ModbusMaster::HandleReplyTimeOut(const QByteArray &waiting)
{
    Declara &state = declara();
    TMR_Exception.setEnabled(false);
    TMR_Out.setEnabled(false);
    const QByteArray request = std::exchange(onWire_, QByteArray());

    // A short reply is only an answer when it is this request's exception (or, late, its reply).
    const ReplyVerdict verdict = CheckReply(request, waiting).verdict;
    const bool accepted = verdict == ReplyVerdict::Exception || verdict == ReplyVerdict::Good;
    // The addressed slave refusing the request still answered it: the line works.
    const bool refused = verdict == ReplyVerdict::Exception;

    state.counters.CountLostRequest();
    state.Bloque_Perdido = true;
    if (refused)
        state.Errores_Consecutivos = 0;
    state.Lost_Communication = state.Errores_Consecutivos >= LostAfterErrors;
    if (state.Lost_Communication)
        state.Errores_Consecutivos = LostErrorCount;
    QString cadenaRx;
    if (!waiting.isEmpty()) {
        const ReplyTraces traces = ShortReplyTexts(clock_.Now(), waiting, accepted, TracesInUse());
        ShowRow(traces.monitorRow);
        emit CadenasTXRX(QString(), traces.eventText);
        WriteLog(traces.logLine);
        cadenaRx = traces.cadenaRx;
    }

    // A read that times out while a write waits for the line is still a read.
    if (state.Forzando_Analoga && !IsReadRequest(request))
        WriteTimedOut(waiting, accepted, refused, cadenaRx);
    else
        ReadTimedOut(refused);
}

// The device is gone and the port closed: the host hears of it now, not after the time-outs of
// requests that can no longer go out, and the flag stays until a reply comes through the port
// opened again, where its device may come back.
void ModbusMaster::PortFailed()
{
    Declara &state = declara();
    state.Lost_Communication = true;
    state.Errores_Consecutivos = LostErrorCount;
    if (state.Comunicacion_Activa && IsReopenableDevice(DeviceForPort(comm2_.PortNumber())))
        TMR_Reabre_Puerto.setEnabled(true);
}

void ModbusMaster::CountFailedRequest()
{
    Declara &state = declara();
    state.Bloque_Perdido = true;
    ++state.Errores_Consecutivos;
    if (state.Errores_Consecutivos >= LostAfterErrors) {
        state.Lost_Communication = true;
        state.Errores_Consecutivos = LostErrorCount;
    }
}

// A bad reply counts as a CRC error, whatever was wrong with it.
void ModbusMaster::CountBadReply()
{
    CountFailedRequest();
    declara().counters.CountCrcError();
}

// Retry_Actual was just raised for a failure; compared as signed numbers, so limit 0 gives up at once.
bool ModbusMaster::RetriesLeft() const
{
    const Declara &state = declara();
    return int(state.Retry_Actual) <= int(state.Max_Retries) - 1;
}

// What came after the reply stays in the input until the next frame goes out, which empties it.
void ModbusMaster::ReplyTail()
{
    Declara &state = declara();
    comm2_.setSThreshold(1);
    transaccionOcupada_ = false;
    if (!state.Forzando_Analoga && state.Modo_Online)
        StartPollTimer();
}
