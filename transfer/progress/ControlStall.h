#pragma once
#include <QDeadlineTimer>

#include <cstdint>

class _Varbex;

// The deadline of a wait for the control: it has stalled when neither a request went out nor its
// retry counter moved for longer than one request takes (its delay and time-out, and a second
// more). The control's own timers end every request, so a stall means something went wrong there;
// a wait that sees it gives up instead of hanging. Time that a question holds the control paused
// does not count: the request due then goes out as soon as the question is answered.
class ControlStall
{
public:
    // The control's settings are those of its last Activa_comunicacion.
    explicit ControlStall(const _Varbex &Varbex);

    // When the control has stalled if it makes no progress from now on; looking moves it on after
    // each request or retry.
    QDeadlineTimer Deadline();

private:
    const _Varbex &Varbex_;
    int limitMs_;
    QDeadlineTimer deadline_;
    std::int32_t transmitted_;
    std::uint8_t retry_;
};
