#pragma once
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <stdexcept>

// Failure of a port operation (a port that will not open, a bad settings text).
class CommPortError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The serial port component: port number (mapped to a device by DeviceForPort), settings text such
// as "9600,n,8,1", open state, RTS/DTR lines, handshaking, input-buffer count, receive and send
// thresholds, input, output and the receive notification. Line controls that a device refuses
// (a pseudo-terminal refuses RTS, DTR and flow control) are ignored. A device that fails while open
// (unplugged, other end of a pseudo-terminal closed) closes the port and notifies EventError.
// Invalid property values throw CommPortError.
class CommPort : public QObject
{
    Q_OBJECT
public:
    enum Handshake { HandshakeNone = 0, HandshakeXOnXOff = 1, HandshakeRTS = 2, HandshakeRTSXOnXOff = 3 };
    enum Event { EventSend = 1, EventReceive = 2, EventError = 1000 };

    explicit CommPort(QObject *parent = nullptr);
    ~CommPort() override;

    int PortNumber() const { return portNumber_; }
    // Changing the number of an open port throws CommPortError.
    void setPortNumber(int portNumber);

    QString Settings() const { return settings_; }
    // "baud,parity,data,stop" with parity n/e/o/m/s; a malformed text throws CommPortError.
    void setSettings(const QString &settings);

    bool PortOpen() const;
    // Opening a port that names no device or fails to open (missing, busy, held by another CommPort,
    // not permitted) throws CommPortError, whose text names the device and the system's reason (see
    // PortOpenFailureText); opening an open port or closing a closed one does nothing.
    void setPortOpen(bool open);

    bool RTSEnable() const { return rts_; }
    void setRTSEnable(bool enable);
    bool DTREnable() const { return dtr_; }
    void setDTREnable(bool enable);
    int Handshaking() const { return handshaking_; }
    // Handshake values 0 to 3; others throw.
    void setHandshaking(int mode);

    // Bytes waiting (0 on a closed port), at most 4096: more wait in the driver until the input is
    // read. Setting it to 0 empties the input, other values throw.
    int InBufferCount() const;
    void setInBufferCount(int count);

    // The receive notification fires when at least RThreshold bytes wait; 0 means never; negative
    // throws. The send threshold is kept but raises no notification.
    int RThreshold() const { return rThreshold_; }
    void setRThreshold(int threshold);
    int SThreshold() const { return sThreshold_; }
    void setSThreshold(int threshold) { sThreshold_ = threshold; }

    // Reads every waiting byte (nothing on a closed port).
    QByteArray Input();
    // Writes the bytes and tells whether the device took them: on a closed port, or when the device
    // fails the write (it vanished), nothing is sent.
    bool Output(const QByteArray &bytes);

    // The kind of the last notification (EventReceive, or EventError when the device failed).
    int CommEvent() const { return commEvent_; }

signals:
    void OnComm();

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void onDeviceFailure(int generation);
    void notify(Event event);
    void applyLineControls();
    qint64 heldByDriver() const;
    void applyWakeThreshold();

    QSerialPort port_;
    int portNumber_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    bool rts_ = false;
    bool dtr_ = false;
    int handshaking_ = HandshakeNone;
    int rThreshold_ = 0;
    int sThreshold_ = 0;
    int commEvent_ = 0;
    // The bytes the driver gathers before it wakes the port (its VMIN); -1 when not known.
    int wakeThreshold_ = -1;
    // Counts opens, so that a failure reported for an earlier opening cannot close a later one.
    int openGeneration_ = 0;
    bool failurePending_ = false;
};
