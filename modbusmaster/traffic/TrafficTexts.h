#pragma once
#include <QByteArrayView>
#include <QString>
#include <QTime>

// The traces of every frame sent or read, at a given time of day (the caller reads the clock).

// "hh:mm:ss", 24-hour clock.
QString TimeOfDayText(const QTime &time);

// The texts only the monitor and the log take; those not wanted are left empty, as a hidden
// monitor and a log turned off have no use for them.
struct TracesWanted {
    bool monitorRow = true;
    bool logLine = true;
};

struct RequestTraces {
    QString cadenaTx;   // Cadena_Tx and the TX argument of CadenasTXRX: "10:15:02 G TX 01 03 ... CD "
    QString monitorRow; // TAB-separated: time, G, TX, one field per byte, two empty fields
    QString logLine;    // "10:15:02  G  TX  01 03 ... CD "
};
RequestTraces RequestTexts(const QTime &time, QByteArrayView frame, TracesWanted wanted = {});

struct ReplyTraces {
    QString monitorRow; // time, flag, "RX" and one field per byte
    QString eventText;  // RX argument of CadenasTXRX
    QString logLine;
    QString cadenaRx; // complete reply: Cadena_Rx; short reply: Cadena_Rx of a forced write
                      // (empty when no byte was read)
};
// A reply read by the receive handler (flag "G" when its CRC is good, "B" when not).
ReplyTraces CompleteReplyTexts(const QTime &time, QByteArrayView reply, bool crcGood,
                               TracesWanted wanted = {});
// A reply read by the time-out handling (short, or whatever was waiting).
ReplyTraces ShortReplyTexts(const QTime &time, QByteArrayView reply, bool crcGood, TracesWanted wanted = {});

// Log line of Activa_comunicacion: "09:00:00   ----- Starting Communication -----".
QString StartLogLine(const QTime &time);
