/*
 * Turns SIGTERM into Requested through a pipe: the handler writes one byte, and a socket notifier
 * on the read end runs Drain in the event loop.
 */
#include "platform/TerminationRequests.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace
{

// The write end is kept at namespace scope because the handler cannot reach an instance; it is -1
// while no instance lives.
int writeEnd = -1;

void Handle(int)
{
    const char request = 1;
    // A full pipe already holds a request that is yet to be read.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &request, 1);
}

} // namespace

TerminationRequests::TerminationRequests()
{
    int ends[2];
    // Both ends are non-blocking, so neither the handler's write to a full pipe nor Drain's last
    // read can block.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the pipe of termination requests");
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationRequests::Drain);
    struct sigaction action {
    };
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

TerminationRequests::~TerminationRequests()
{
    // The default action comes back before the pipe closes, so a later SIGTERM does not reach the
    // handler.
    std::signal(SIGTERM, SIG_DFL);
    notifier_.reset();
    ::close(readEnd_);
    ::close(writeEnd);
    writeEnd = -1;
}

// Requests that came together are one.
void TerminationRequests::Drain()
{
    char requests[16];
    while (::read(readEnd_, requests, sizeof requests) > 0) {
    }
    emit Requested();
}
