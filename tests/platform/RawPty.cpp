/*
 * Opens the master side of a pseudo-terminal in non-blocking mode and records the slave's path for
 * the code under test. Writes go straight to the master. Reads drain it while the event loop keeps
 * running, and Close can release the master before the object ends.
 */
#include "RawPty.h"

#include "platform/YieldWait.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

RawPty::RawPty() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK))
{
    // A failure in any of the three steps throws, so a constructed object has granted and unlocked
    // its slave.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal available");
    device_ = QString::fromLocal8Bit(ptsname(master_));
}

RawPty::~RawPty()
{
    Close();
}

void RawPty::Write(const QByteArray &bytes)
{
    // A partial write counts as a failure, since a non-blocking master may accept fewer bytes than
    // asked.
    if (::write(master_, bytes.constData(), bytes.size()) != bytes.size())
        throw std::runtime_error("short write to the pseudo-terminal");
}

QByteArray RawPty::Read(int count, int timeoutMs)
{
    QByteArray received;
    YieldWhile(
        [&] {
            char chunk[256];
            ssize_t got;
            // On the non-blocking master, read returns -1 once drained instead of waiting, so each
            // look empties what has arrived and returns to YieldWhile. The result may exceed count
            // by up to one chunk.
            while ((got = ::read(master_, chunk, sizeof chunk)) > 0)
                received.append(chunk, got);
            return received.size() < count;
        },
        timeoutMs);
    return received;
}

termios RawPty::LineSettings() const
{
    termios settings{};
    if (tcgetattr(master_, &settings) != 0)
        throw std::runtime_error("cannot read the pseudo-terminal's settings");
    return settings;
}

void RawPty::Close()
{
    if (master_ >= 0)
        ::close(master_);
    // Resetting to -1 makes a second Close, including the destructor's, do nothing.
    master_ = -1;
}
