#pragma once
#include <QByteArray>
#include <QString>
#include <termios.h>

// A bare pseudo-terminal for serial-port tests: the port under test opens Device(); the test talks
// through the other end, which it can also close to play an unplugged adapter.
class RawPty
{
public:
    RawPty();
    ~RawPty();
    RawPty(const RawPty &) = delete;
    RawPty &operator=(const RawPty &) = delete;

    QString Device() const { return device_; }
    void Write(const QByteArray &bytes);
    // Collects bytes until `count` arrived or the time ran out; the event loop runs meanwhile.
    QByteArray Read(int count, int timeoutMs = 5000);
    // The line settings the port has put on the device.
    termios LineSettings() const;
    void Close();

private:
    int master_ = -1;
    QString device_;
};
