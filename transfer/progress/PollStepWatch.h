#pragma once
#include <QList>
#include <QObject>

#include <cstdint>
#include <optional>

class _Varbex;

// What happened to a poll step of the control.
struct PollStepEvent {
    enum class Kind {
        RequestFailed, // a request of the step failed; Failure counts them within the step, from 1
        BlockRead,     // the control accepted the step's reply: the block's registers are in its store
        BlockGivenUp,  // the control gave the block up after the step's last failed request
    };
    Kind kind;
    std::int32_t Block;
    int Failure = 0;

    bool operator==(const PollStepEvent &) const = default;
};

// The control's poll steps as an upload sees them: each step polls one block until the control
// accepts a reply or gives the block up.
//
// Neither the block number nor the retry counter alone shows every step: with one block the number
// never changes, and with Retries 0 or 1 the control gives up in the same step in which it counted
// the failure, so the counter never leaves 0. The control's traffic does: each request raises the
// event with its text, and a reply the control accepts raises the count of good replies right after
// its event. A time-out without bytes raises no event; the next request, or the failure flag with
// the counter at 0 once the control gave up, tells of it.
class PollStepWatch : public QObject
{
public:
    explicit PollStepWatch(_Varbex &Varbex);

    // Watches from the next request on, forgetting anything seen before.
    void Start();
    void Stop();
    // What happened since the last call, in order, with what the control's state shows by now.
    QList<PollStepEvent> Take();

private:
    struct Step {
        std::int32_t block;
        int failures;
    };

    void Varbex_CadenasTXRX(const QString &TX, const QString &RX);
    void RequestSent();
    void ReplyHandled();
    // The control is done with the reply of the last event by now: accepted or not.
    void SettleReply();
    void RequestFailed();
    void GiveUp();

    _Varbex &Varbex_;
    bool watching_ = false;
    std::optional<Step> step_;
    // The count of good replies when the step's reply came.
    std::optional<std::int32_t> goodRepliesBefore_;
    QList<PollStepEvent> events_;
};
