#pragma once
#include "tests/transfer/ScriptedVarbex.h"

#include <functional>

// The control's poll steps played on the scripted control as its engine makes them: the flags, the
// counters, the block number and the traffic event, each in the engine's order. `look` runs after
// every move, as a tick of the tool may come between any two.
class ScriptedPolling
{
public:
    ScriptedPolling(
        ScriptedVarbex &control, int retries, std::function<void()> look = [] {})
        : control_(control), retries_(retries), look_(std::move(look))
    {
    }

    // A request goes out: the first of a new step (its flags cleared first) or a repetition.
    void Send()
    {
        if (!repeating_) {
            control_.blockLost = false;
            control_.retry = 0;
        }
        control_.RaiseCadenasTXRX(QStringLiteral("TX"), QString());
        look_();
    }

    // The reply is accepted: its event first, then the count of good replies and the next block.
    void Accept()
    {
        control_.RaiseCadenasTXRX(QString(), QStringLiteral("RX"));
        control_.blockLost = false;
        ++control_.received;
        EndStep();
    }

    // A time-out (an event only when bytes came) or a bad reply: repeated while retries are left,
    // else the block is given up with the counter back at 0 in the same step.
    void Fail(bool bytesCame = false)
    {
        if (bytesCame)
            control_.RaiseCadenasTXRX(QString(), QStringLiteral("RX"));
        control_.blockLost = true;
        ++control_.retry;
        if (control_.retry <= retries_ - 1) {
            repeating_ = true;
            look_();
            return;
        }
        control_.retry = 0;
        EndStep();
    }

    void ReadBlock()
    {
        Send();
        Accept();
    }

    // Every request of the step fails.
    void SilentBlock(bool bytesCame = false)
    {
        do {
            Send();
            Fail(bytesCame);
        } while (repeating_);
    }

private:
    void EndStep()
    {
        repeating_ = false;
        control_.activeBlock = control_.activeBlock < control_.blockCount ? control_.activeBlock + 1 : 1;
        look_();
    }

    ScriptedVarbex &control_;
    int retries_;
    std::function<void()> look_;
    bool repeating_ = false;
};
