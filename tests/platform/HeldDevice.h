#pragma once
#include <QString>
#include <fcntl.h>
#include <unistd.h>

// Keeps a device file open for the life of a test. A pseudo-terminal whose other end is closed
// keeps its number while someone holds it, so a test running alongside cannot get a new terminal
// under the same path. Open it before the port under test, which asks for exclusive use.
class HeldDevice
{
public:
    explicit HeldDevice(const QString &path) : fd_(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY))
    {
    }
    ~HeldDevice()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeldDevice(const HeldDevice &) = delete;
    HeldDevice &operator=(const HeldDevice &) = delete;

    bool IsHeld() const { return fd_ >= 0; }

private:
    int fd_;
};
