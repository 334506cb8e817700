#pragma once
#include <string>

// A pseudo-terminal pair. The peer works on the near (master) end; a program opens the far (slave)
// end by its path. The peer holds the far end open itself, in raw mode, so that the near end never
// reads EIO merely because that program closed and reopened it.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Non-blocking; -1 once closed.
    int NearFd() const { return near_; }
    const std::string &FarPath() const { return farPath_; }

    // Closes both ends the peer holds: whoever has the far end open sees a hang-up from now on.
    void Close();

private:
    int near_ = -1;
    int heldFar_ = -1;
    std::string farPath_;
};
