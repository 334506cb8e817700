/*
 * Opens a device path as a raw, non-blocking line and writes or reads bytes on it with no framing.
 * The destructor closes the descriptor.
 */
#include "RawLine.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

RawLine::RawLine(const std::string &device)
    : fd_(open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
{
    if (fd_ < 0)
        throw std::system_error(errno, std::generic_category(), "open " + device);
    termios settings{};
    // When the path is not a terminal, tcgetattr fails and the line is used with its settings as
    // they are.
    if (tcgetattr(fd_, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(fd_, TCSANOW, &settings);
    }
}

RawLine::~RawLine()
{
    close(fd_);
}

void RawLine::Write(const Bytes &bytes)
{
    if (write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::system_error(errno, std::generic_category(), "write");
}

RawLine::Bytes RawLine::Read(std::size_t count, std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    Bytes bytes;
    // Each pass polls only for the time left, so the whole read never outlasts the timeout. It
    // returns what arrived so far, which may be fewer than count bytes or none.
    while (bytes.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{fd_, POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        std::uint8_t buffer[512];
        // Asking for at most the missing bytes keeps the result from growing past count.
        const ssize_t got = read(fd_, buffer, std::min(sizeof buffer, count - bytes.size()));
        if (got <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}
