/*
 * Builds what goes back to the master for a request: the relay's own exception reply or junk when
 * the step leaves the slave out, or else the slave's reply cut, corrupted, readdressed, split or
 * delayed. Each result is a message of one or two parts for the paced writer.
 */
#include "ScriptedAnswer.h"

#include "RtuFrame.h"

#include <algorithm>
#include <random>

namespace ScriptedAnswer
{

namespace
{

using Action = ModbusPeer::Action;
constexpr std::uint8_t ExceptionFlag = 0x80;

std::chrono::milliseconds Milliseconds(int count)
{
    return std::chrono::milliseconds(std::max(count, 0));
}

std::size_t Clamped(int count, std::size_t size)
{
    // Negative counts give 0, and counts past size give size, so 20 on an 8-byte reply keeps 8.
    return std::min(static_cast<std::size_t>(std::max(count, 0)), size);
}

// The same junk every time, so a master's reaction to it is repeatable; it starts with 0xFF, an
// address no slave has.
Bytes Garbage(int count)
{
    Bytes junk(static_cast<std::size_t>(std::max(count, 0)));
    std::minstd_rand random(20240607);
    for (std::uint8_t &byte : junk)
        byte = static_cast<std::uint8_t>(random() >> 8);
    if (!junk.empty())
        junk[0] = 0xFF;
    return junk;
}

Bytes ExceptionReply(const Bytes &request, int code)
{
    // Echoes the address, sets the exception bit on the function and carries the step's code.
    Bytes reply{request.at(0), static_cast<std::uint8_t>(request.at(1) | ExceptionFlag),
                static_cast<std::uint8_t>(code)};
    RtuFrame::AppendCrc(reply);
    return reply;
}

} // namespace

bool UsesSlave(Action action)
{
    return action != Action::Drop && action != Action::Exception && action != Action::Garbage;
}

Message Instead(const ModbusPeer::Step &step, const Bytes &request)
{
    switch (step.action) {
    case Action::Exception:
        return {{ExceptionReply(request, step.code)}};
    case Action::Garbage:
        return {{Garbage(step.bytes)}};
    default:
        // Drop, and any other action, sends nothing.
        return {};
    }
}

Message Shaped(const ModbusPeer::Step &step, Bytes reply)
{
    switch (step.action) {
    case Action::CutShort:
        reply.resize(Clamped(step.bytes, reply.size()));
        break;
    case Action::FlipCrcBit:
        if (!reply.empty())
            reply.back() ^= 0x01;
        break;
    case Action::OtherSlave:
        if (reply.size() > 2) {
            reply.resize(reply.size() - 2);
            reply[0] = static_cast<std::uint8_t>(step.slave);
            // The old CRC is stripped and a new one appended, so the reply checks out but names
            // another address.
            RtuFrame::AppendCrc(reply);
        }
        break;
    case Action::Split: {
        const auto cut = reply.begin() + static_cast<std::ptrdiff_t>(Clamped(step.bytes, reply.size()));
        // The second part carries the step's gap, which is raised to zero when negative.
        return {{Bytes(reply.begin(), cut)}, {Bytes(cut, reply.end()), Milliseconds(step.gapMs)}};
    }
    case Action::Delay:
        return {{std::move(reply), Milliseconds(step.delayMs)}};
    default:
        break;
    }
    return {{std::move(reply)}};
}

} // namespace ScriptedAnswer
