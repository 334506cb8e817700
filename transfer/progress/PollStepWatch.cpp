#include "transfer/progress/PollStepWatch.h"

#include "modbusmaster/VarbexInterface.h"

#include <utility>

PollStepWatch::PollStepWatch(_Varbex &Varbex) : Varbex_(Varbex)
{
    connect(&Varbex, &_Varbex::CadenasTXRX, this,
            [this](const QString &TX, const QString &RX) { Varbex_CadenasTXRX(TX, RX); });
}

void PollStepWatch::Start()
{
    watching_ = true;
    step_.reset();
    goodRepliesBefore_.reset();
    events_.clear();
}

void PollStepWatch::Stop()
{
    watching_ = false;
}

QList<PollStepEvent> PollStepWatch::Take()
{
    if (watching_) {
        SettleReply();
        // Given up, and the next step has not begun yet.
        if (step_ && Varbex_.FUN_Bloque_Perdido() && Varbex_.FUN_Obtiene_Retry() == 0)
            GiveUp();
    }
    return std::exchange(events_, {});
}

void PollStepWatch::Varbex_CadenasTXRX(const QString &TX, const QString &RX)
{
    if (!watching_)
        return;
    if (!TX.isEmpty())
        RequestSent();
    if (!RX.isEmpty())
        ReplyHandled();
}

// The control names the block it sends for; a repetition goes out with the retry counter above 0.
void PollStepWatch::RequestSent()
{
    SettleReply();
    const std::int32_t block = Varbex_.FUN_Bloque_activo();
    if (step_ && step_->block == block && Varbex_.FUN_Obtiene_Retry() > 0) {
        RequestFailed();
        return;
    }
    // A step still open here was given up between two looks at the control.
    if (step_)
        GiveUp();
    step_ = Step{block, 0};
}

void PollStepWatch::ReplyHandled()
{
    SettleReply();
    if (step_)
        goodRepliesBefore_ = Varbex_.FUN_Recibidos_puerto();
}

// The count wraps, so any change means one more.
void PollStepWatch::SettleReply()
{
    if (!goodRepliesBefore_)
        return;
    const bool accepted = Varbex_.FUN_Recibidos_puerto() != *std::exchange(goodRepliesBefore_, std::nullopt);
    if (accepted && step_) {
        events_.append({PollStepEvent::Kind::BlockRead, step_->block});
        step_.reset();
    }
}

void PollStepWatch::RequestFailed()
{
    ++step_->failures;
    events_.append({PollStepEvent::Kind::RequestFailed, step_->block, step_->failures});
}

void PollStepWatch::GiveUp()
{
    RequestFailed();
    events_.append({PollStepEvent::Kind::BlockGivenUp, step_->block});
    step_.reset();
}
