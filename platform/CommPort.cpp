#include "platform/CommPort.h"

#include "platform/PortMap.h"
#include "platform/PortOpenFailure.h"

#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace
{

// Far more than the longest Modbus frame (256 bytes); what comes beyond waits in the driver.
constexpr qint64 InputBufferBytes = 4096;
// The most bytes the driver can be asked to gather before it wakes the port.
constexpr int LongestWakeThreshold = 255;

struct LineSettings {
    qint32 baudRate;
    QSerialPort::Parity parity;
    QSerialPort::DataBits dataBits;
    QSerialPort::StopBits stopBits;
};

[[noreturn]] void Fail(const QString &message)
{
    throw CommPortError(message.toStdString());
}

[[noreturn]] void FailSettings(const QString &text)
{
    Fail(QStringLiteral("Invalid port settings \"%1\": expected baud rate, parity (n, e, o, m or s), data "
                        "bits (5 to 8) and stop bits (1, 1.5 or 2), such as \"9600,n,8,1\"")
             .arg(text));
}

template <typename Value, std::size_t Count>
bool FindByName(const std::pair<const char *, Value> (&table)[Count], const QString &name, Value &found)
{
    for (const auto &[entryName, value] : table) {
        if (name == QLatin1String(entryName)) {
            found = value;
            return true;
        }
    }
    return false;
}

const std::pair<const char *, QSerialPort::Parity> Parities[] = {
    {"n", QSerialPort::NoParity},   {"e", QSerialPort::EvenParity},  {"o", QSerialPort::OddParity},
    {"m", QSerialPort::MarkParity}, {"s", QSerialPort::SpaceParity},
};

const std::pair<const char *, QSerialPort::StopBits> StopBitCounts[] = {
    {"1", QSerialPort::OneStop}, {"1.5", QSerialPort::OneAndHalfStop}, {"2", QSerialPort::TwoStop}};

// "baud,parity,data,stop", e.g. "9600,n,8,1"; blanks around each field are allowed.
LineSettings ParseLineSettings(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    if (fields.size() != 4)
        FailSettings(text);

    LineSettings settings{};
    bool isNumber = false;
    settings.baudRate = fields[0].trimmed().toInt(&isNumber);
    if (!isNumber || settings.baudRate <= 0)
        FailSettings(text);
    if (!FindByName(Parities, fields[1].trimmed().toLower(), settings.parity))
        FailSettings(text);
    const int dataBits = fields[2].trimmed().toInt(&isNumber);
    if (!isNumber || dataBits < 5 || dataBits > 8)
        FailSettings(text);
    settings.dataBits = static_cast<QSerialPort::DataBits>(dataBits);
    if (!FindByName(StopBitCounts, fields[3].trimmed(), settings.stopBits))
        FailSettings(text);
    return settings;
}

// On a closed port the values are only kept for the next open; on an open one they take effect.
bool ApplyLineSettings(QSerialPort &port, const LineSettings &settings)
{
    return port.setBaudRate(settings.baudRate) && port.setParity(settings.parity) &&
           port.setDataBits(settings.dataBits) && port.setStopBits(settings.stopBits);
}

QSerialPort::FlowControl FlowControlFor(int handshaking)
{
    switch (handshaking) {
    case CommPort::HandshakeXOnXOff:
        return QSerialPort::SoftwareControl;
    case CommPort::HandshakeRTS:
    case CommPort::HandshakeRTSXOnXOff: // no combined mode on this platform; RTS/CTS is the one that matters
        return QSerialPort::HardwareControl;
    default:
        return QSerialPort::NoFlowControl;
    }
}

} // namespace

CommPort::CommPort(QObject *parent) : QObject(parent)
{
    // Without a limit the port takes a fresh 32 KiB block for every read, one per byte on a slow
    // line, and frees them all once the frame is taken; with one, the reads share a block it keeps.
    port_.setReadBufferSize(InputBufferBytes);
    connect(&port_, &QSerialPort::readyRead, this, &CommPort::onReadyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &CommPort::onError);
}

CommPort::~CommPort()
{
    if (port_.isOpen())
        port_.close();
}

void CommPort::setPortNumber(int portNumber)
{
    if (portNumber == portNumber_)
        return;
    if (port_.isOpen())
        Fail(QStringLiteral("Port %1 is open: close it before choosing port %2")
                 .arg(portNumber_)
                 .arg(portNumber));
    portNumber_ = portNumber;
}

void CommPort::setSettings(const QString &settings)
{
    const LineSettings parsed = ParseLineSettings(settings);
    if (port_.isOpen() && !ApplyLineSettings(port_, parsed)) {
        const QString reason = port_.errorString();
        ApplyLineSettings(port_, ParseLineSettings(settings_));
        port_.clearError();
        Fail(
            QStringLiteral("Port %1 refuses the settings \"%2\": %3").arg(portNumber_).arg(settings, reason));
    }
    settings_ = settings;
}

bool CommPort::PortOpen() const
{
    return port_.isOpen();
}

void CommPort::setPortOpen(bool open)
{
    if (open == port_.isOpen())
        return;
    if (!open) {
        port_.close();
        port_.clearError();
        return;
    }

    const QString device = DeviceForPort(portNumber_);
    if (device.isEmpty())
        Fail(QStringLiteral("Port %1 names no serial device").arg(portNumber_));
    // The lock file is named after the path, so every link to one device must lock the same name.
    const QFileInfo deviceInfo(device);
    port_.setPortName(deviceInfo.exists() ? deviceInfo.canonicalFilePath() : device);
    ApplyLineSettings(port_, ParseLineSettings(settings_));
    // Flow control is applied after the open, where a device that refuses it cannot fail the open.
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        const QString reason = port_.errorString();
        port_.clearError();
        Fail(PortOpenFailureText(device, reason, PermissionRefused(device), deviceInfo.group()));
    }
    ++openGeneration_;
    failurePending_ = false;
    wakeThreshold_ = -1; // the open set the driver's own
    applyLineControls();
    applyWakeThreshold();
}

void CommPort::setRTSEnable(bool enable)
{
    rts_ = enable;
    applyLineControls();
}

void CommPort::setDTREnable(bool enable)
{
    dtr_ = enable;
    applyLineControls();
}

void CommPort::setHandshaking(int mode)
{
    if (mode < HandshakeNone || mode > HandshakeRTSXOnXOff)
        Fail(QStringLiteral("Invalid handshaking mode %1: expected 0 to 3").arg(mode));
    handshaking_ = mode;
    applyLineControls();
}

// A pseudo-terminal refuses RTS, DTR and some flow controls; such refusals are not failures of the
// line, so they are dropped along with the error state they leave.
void CommPort::applyLineControls()
{
    if (!port_.isOpen())
        return;
    port_.setFlowControl(FlowControlFor(handshaking_));
    if (port_.flowControl() != QSerialPort::HardwareControl)
        port_.setRequestToSend(rts_);
    port_.setDataTerminalReady(dtr_);
    port_.clearError();
}

int CommPort::InBufferCount() const
{
    if (!port_.isOpen())
        return 0;
    return static_cast<int>(std::min(port_.bytesAvailable() + heldByDriver(), InputBufferBytes));
}

void CommPort::setInBufferCount(int count)
{
    if (count != 0)
        Fail(QStringLiteral("InBufferCount can only be set to 0, not %1").arg(count));
    if (!port_.isOpen())
        return;
    // Before every request: the driver is asked to flush only when something waits, and an error
    // is cleared only when there is one (clearing announces itself to every listener).
    if (port_.bytesAvailable() > 0 || heldByDriver() > 0) {
        port_.clear(QSerialPort::Input);
        port_.readAll(); // what the device object had already taken in
    }
    if (port_.error() != QSerialPort::NoError)
        port_.clearError();
    applyWakeThreshold();
}

void CommPort::setRThreshold(int threshold)
{
    if (threshold < 0)
        Fail(QStringLiteral("Invalid receive threshold %1: expected 0 or more").arg(threshold));
    rThreshold_ = threshold;
    applyWakeThreshold();
}

QByteArray CommPort::Input()
{
    if (!port_.isOpen())
        return {};
    QByteArray bytes = port_.readAll();
    // The driver hands a terminal's input over in pieces (64 bytes each on Linux); once the bytes
    // expected are in, it is not asked for more (what follows them goes with the next request's
    // flush).
    qint64 taken = bytes.size();
    if (rThreshold_ == 0 || taken < rThreshold_)
        bytes.resize(std::min(taken + heldByDriver(), InputBufferBytes));
    while (taken < bytes.size()) {
        const ssize_t read =
            ::read(port_.handle(), bytes.data() + taken, static_cast<size_t>(bytes.size() - taken));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        taken += read;
    }
    bytes.resize(taken);
    // The wake threshold stays as it was until the next request sets it again, rather than being
    // set after every read.
    return bytes;
}

qint64 CommPort::heldByDriver() const
{
    int held = 0;
    if (ioctl(port_.handle(), FIONREAD, &held) != 0)
        return 0;
    return held;
}

// The driver wakes the port only once the bytes still missing to the threshold are there (a
// complete reply), not for every byte: at 9600 baud that is a wake-up of the loop a millisecond.
// Without a threshold any byte wakes it. Bytes it holds back still count as waiting and are read.
void CommPort::applyWakeThreshold()
{
    if (!port_.isOpen())
        return;
    const int missing = rThreshold_ > 0 ? std::clamp(rThreshold_ - static_cast<int>(port_.bytesAvailable()),
                                                     1, LongestWakeThreshold)
                                        : 0;
    if (missing == wakeThreshold_)
        return;
    termios line{};
    if (tcgetattr(port_.handle(), &line) != 0)
        return;
    line.c_cc[VMIN] = static_cast<cc_t>(missing);
    line.c_cc[VTIME] = 0;
    if (tcsetattr(port_.handle(), TCSANOW, &line) == 0)
        wakeThreshold_ = missing;
}

bool CommPort::Output(const QByteArray &bytes)
{
    if (!port_.isOpen())
        return false;
    // Hand the bytes to the driver now, as the caller starts its reply timers right after. They go
    // straight to the device: the port's own writing switches its write notifier on and off around
    // every frame, which wakes the loop twice. What the driver cannot take yet the port sends later.
    qsizetype written = 0;
    if (port_.bytesToWrite() == 0) {
        while (written < bytes.size()) {
            const ssize_t wrote = ::write(port_.handle(), bytes.constData() + written,
                                          static_cast<size_t>(bytes.size() - written));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0 && errno != EAGAIN)
                return false;
            if (wrote <= 0)
                break;
            written += wrote;
        }
    }
    const QByteArray rest = bytes.mid(written);
    if (rest.isEmpty() || (port_.write(rest) == rest.size() && port_.flush()))
        return true;
    // Nothing of a refused write may go out in front of a later one.
    port_.clear(QSerialPort::Output);
    port_.clearError();
    return false;
}

void CommPort::onReadyRead()
{
    // The port has mostly read the whole reply itself; only short of it is the driver asked.
    if (rThreshold_ > 0 && (port_.bytesAvailable() >= rThreshold_ || InBufferCount() >= rThreshold_))
        notify(EventReceive);
    else
        applyWakeThreshold();
}

void CommPort::onError(QSerialPort::SerialPortError error)
{
    // Errors of a closed port belong to a failed open, which reports them itself.
    if (error == QSerialPort::NoError || !port_.isOpen())
        return;
    if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError) {
        // The device is gone (adapter unplugged, other end of a pseudo-terminal closed): its read
        // notifications would fire without end. Closing is deferred because the port object is in
        // the middle of its own read handling.
        if (!failurePending_) {
            failurePending_ = true;
            QMetaObject::invokeMethod(
                this, [this, generation = openGeneration_] { onDeviceFailure(generation); },
                Qt::QueuedConnection);
        }
    }
    // Anything else (refused line controls, a full output buffer) leaves the port usable; the
    // operation that met it reads and clears the error state.
}

void CommPort::onDeviceFailure(int generation)
{
    if (generation != openGeneration_ || !port_.isOpen())
        return;
    failurePending_ = false;
    port_.close();
    port_.clearError();
    notify(EventError);
}

// Handlers of OnComm are expected to catch their own failures; this keeps one that does not from
// unwinding through the serial port's signal.
void CommPort::notify(Event event)
{
    commEvent_ = event;
    try {
        emit OnComm();
    } catch (const std::exception &failure) {
        qWarning("OnComm handler failed: %s", failure.what());
    } catch (...) {
        qWarning("OnComm handler failed");
    }
}
