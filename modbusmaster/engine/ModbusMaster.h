#pragma once
#include "modbusmaster/link/SerialLinkApplication.h"
#include "modbusmaster/traffic/FrameClock.h"
#include "modbusmaster/traffic/TrafficLog.h"
#include "modbusmaster/traffic/TrafficTexts.h"
#include "platform/ClassicTimer.h"
#include "platform/CommPort.h"
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>
#include <chrono>
#include <cstdint>
#include <optional>

// The transaction engine of one control instance: its serial port, its seven timers and the poll
// cycle, forced writes, replies, time-outs and retries, over the library's shared state.
//
// A request is "on the wire" from the moment its frame is written until its reply or time-out is
// handled; only then may another frame go out, and only a reply to that request is taken.
// Replies can be handed in without a port (HandleCompleteReply, HandleReplyTimeOut), which is what
// the receive notification and the time-out do with the bytes they read.
class ModbusMaster : public QObject
{
    Q_OBJECT
public:
    explicit ModbusMaster(QObject *parent = nullptr);

    CommPort &comm2() { return comm2_; }
    const CommPort &comm2() const { return comm2_; }

    // Serial-link settings: the port probe, then reading and applying the stored settings.
    void PRO_Detecta_Puertos();
    void PRO_Lee_SerLink();
    void PRO_Aplica_SerLink();

    // Port and polling. Activa_comunicacion and FUN_Abre_Puerto throw CommPortError when the port
    // will not open. A port that fails while polling runs is tried again about once a second until
    // it opens or polling ends, unless it is a pseudo-terminal named by its number.
    void Activa_comunicacion();
    void Desactiva_comunicacion();
    void FUN_Abre_Puerto(std::int16_t num_p, const QString &cad_set);
    void FUN_Cierra_Puerto();
    void FUN_Define_Timers(std::int32_t betweenBlocks, std::int32_t timeOut);
    std::int32_t PollInterval() const { return TMR_Pide_Bloques.Interval(); }
    std::int32_t TimeOutInterval() const { return TMR_Out.Interval(); }
    // Every frame leaves here; returns whether the port took it (never while it is closed).
    bool Salida_puerto_1(const QByteArray &bytes);

    // Online, pause and the counts the host clears: every change of the engine's state from the
    // control's members goes through here.
    void PRO_online();
    void PRO_offline();
    void PRO_Pausa_Comunicacion();
    void PRO_Continua_Comunicacion();
    void PRO_Define_retries(std::uint8_t ret);
    void Limpia_Retry();
    void PRO_Limpia_Error_Forzado();

    // Forced writes. Single writes go to the configured slave; arrdat[0] is not sent.
    // Forza_Single_Analoga only records a write: nothing goes out.
    void Forza_Single_Analoga(std::int32_t un, std::int32_t direc, std::int32_t valor);
    void Forza_Single_Analoga_1(std::int32_t direc, std::int32_t valor);
    void Forza_Multiple_Analoga_1(std::int32_t un, std::int32_t direc, const QVector<std::int32_t> &arrdat);

    bool Transaccion_Ocupada() const { return transaccionOcupada_; }
    QString Cadena_Tx() const { return cadenaTx_; }
    QString Cadena_Rx() const { return cadenaRx_; }
    void Limpiar_TX_RX();
    QString Exception_Response() const { return exceptionResponse_; }
    void PRO_Limpia_Exception_Response() { exceptionResponse_.clear(); }

    // The ticks that send, public so that the reply handling can be driven directly.
    void TMR_Pide_Bloques_Timer();
    void TMR_Forza_analoga_Timer();

    // A reply as long as the request's complete reply (the receive notification's bytes).
    void HandleCompleteReply(const QByteArray &reply);
    // The time-out, or a reply that stopped short: what was waiting (possibly nothing).
    void HandleReplyTimeOut(const QByteArray &waiting);

signals:
    void CadenasTXRX(const QString &TX, const QString &RX);

private:
    // A forced write as it went out, so that its reply is stored where it was sent.
    struct SentWrite {
        std::int32_t direccion = 0;
        QVector<std::int32_t> values;
    };

    void TMR_Retry_peticion_Timer();
    void TMR_Exception_Timer();
    void TMR_Out_Timer();
    void TMR_Retry_Timer();
    void TMR_Reabre_Puerto_Timer();
    void comm2_OnComm();

    void ApplySerialLink(const AppliedSerialLink &applied);
    // Opens comm2_ with its number and settings as they stand, then sets its line controls.
    void OpenPort();
    void SetIntervals(int delayMs, int timeOutMs);
    void StopPollTimer();
    void StartPollTimer() { StartRequestTimer(TMR_Pide_Bloques); }
    void StartRequestTimer(ClassicTimer &timer);
    void StopWriteRetry();
    bool ReopenPortIfAsked();
    void PollUntilThePortReopens();

    void Send(const QByteArray &frame, bool emptyCadenaRx);
    void TraceRequest(const QByteArray &frame, bool emptyCadenaRx);
    // The monitor's rows while it shows them, the log's lines while logging is on.
    TracesWanted TracesInUse() const;
    void ShowRow(const QString &row);
    void WriteLog(const QString &line);
    void PortFailed();
    void CountFailedRequest();
    void CountBadReply();
    bool RetriesLeft() const;
    void ReplyTail();

    // Poll cycle.
    void SendReadRequest(bool isRetry);
    void GiveUpRead();
    void ReadReplied(const QByteArray &request, const QByteArray &reply, bool accepted);
    // refused: the slave answered with an exception, which counts as an answer, not as silence.
    void ReadTimedOut(bool refused);

    // Forced writes.
    std::optional<QByteArray> PendingWriteFrame() const;
    void WaitUntilLineIsFree() const;
    void QueueWrite();
    void FailWrite();
    void FailWriteAtOnce();
    void WriteReplied(const QByteArray &request, const QByteArray &reply, bool accepted);
    void WriteTimedOut(const QByteArray &waiting, bool accepted, bool refused, const QString &cadenaRx);

    template <class Handler> void Guarded(const char *handlerName, Handler handler);
    // The tick of a timer that sends: whatever it does, the pause after the last reply is over.
    template <class Handler> void SendingTick(const char *handlerName, Handler handler);

    CommPort comm2_;
    // The timers that put a request on the line run only while no reply is awaited, so they race
    // no input and tick at once; the time-outs wait for input that came in with them.
    ClassicTimer TMR_Pide_Bloques{this, 100, ClassicTimer::Delivery::AtOnce};
    ClassicTimer TMR_Out{this, 120};
    ClassicTimer TMR_Exception{this, 40};
    ClassicTimer TMR_Retry_peticion{this, 250, ClassicTimer::Delivery::AtOnce};
    ClassicTimer TMR_Retry{this, 250, ClassicTimer::Delivery::AtOnce};
    ClassicTimer TMR_Forza_analoga{this, 100, ClassicTimer::Delivery::AtOnce};
    // Tries to open a failed port again about once a second while polling runs.
    ClassicTimer TMR_Reabre_Puerto{this, 1000};

    AppliedSerialLink applied_;
    TrafficLog log_;
    FrameClock clock_;
    int bytesPrevios_ = 0;
    bool transaccionOcupada_ = false;
    QString exceptionResponse_;
    QString cadenaTx_;
    QString cadenaRx_;
    QByteArray onWire_;
    SentWrite sentWrite_;
    // When the last reply came in, until a timer that puts a request on the line ticks: a timer
    // armed meanwhile counts its Delay from then, so the time the reply took to handle (and the
    // host to answer it) is not added to the line's pause.
    std::optional<std::chrono::steady_clock::time_point> replyCameAt_;
    // Ticks that fell due during a pause, run again when it ends.
    bool pollTickSwallowed_ = false;
    bool writeRetrySwallowed_ = false;
};
