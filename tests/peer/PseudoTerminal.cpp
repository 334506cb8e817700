/*
 * Opens a pseudo-terminal pair, keeps the master descriptor non-blocking for the relay, and holds
 * a raw descriptor of its own on the slave end, whose path callers read. Close releases both
 * descriptors, and the destructor calls it. Any failing step becomes a std::system_error.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace
{

[[noreturn]] void ThrowError(int error, const char *what)
{
    throw std::system_error(error, std::generic_category(), what);
}

// errno is read only on failure, so this must follow the failing call directly, with nothing in
// between that may set it.
void Check(bool succeeded, const char *what)
{
    if (!succeeded)
        ThrowError(errno, what);
}

} // namespace

PseudoTerminal::PseudoTerminal()
{
    near_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    Check(near_ >= 0, "posix_openpt");
    try {
        Check(grantpt(near_) == 0, "grantpt");
        Check(unlockpt(near_) == 0, "unlockpt");
        char path[128];
        if (const int error = ptsname_r(near_, path, sizeof path); error != 0)
            ThrowError(error, "ptsname_r");
        farPath_ = path;
        heldFar_ = open(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
        Check(heldFar_ >= 0, "open pseudo-terminal");
        // Raw from the start: no echo back to the near end, no line editing, no newline mapping.
        termios settings{};
        Check(tcgetattr(heldFar_, &settings) == 0, "tcgetattr");
        cfmakeraw(&settings);
        Check(tcsetattr(heldFar_, TCSANOW, &settings) == 0, "tcsetattr");
        const int flags = fcntl(near_, F_GETFL);
        Check(flags >= 0 && fcntl(near_, F_SETFL, flags | O_NONBLOCK) == 0, "fcntl");
    } catch (...) {
        // The destructor does not run when the constructor throws, so the descriptors opened so
        // far are closed here before the exception goes on.
        Close();
        throw;
    }
}

PseudoTerminal::~PseudoTerminal()
{
    Close();
}

void PseudoTerminal::Close()
{
    // Each descriptor is reset to -1, so a later call, such as the destructor's after an explicit
    // Close, closes nothing twice.
    for (int *fd : {&near_, &heldFar_}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}
