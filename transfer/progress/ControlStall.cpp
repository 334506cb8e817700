#include "transfer/progress/ControlStall.h"

#include "modbusmaster/VarbexInterface.h"

namespace
{

// The control's timers take at most this many milliseconds.
constexpr int LongestInterval = 65535;
constexpr int MarginMs = 1000;

// Entry `index` of the control's settings texts, or the longest interval when it is not there.
int Interval(const QStringList &settings, int index)
{
    bool isNumber = false;
    const int ms = settings.value(index).toInt(&isNumber);
    return isNumber && ms >= 0 ? ms : LongestInterval;
}

} // namespace

ControlStall::ControlStall(const _Varbex &Varbex)
    : Varbex_(Varbex), transmitted_(Varbex.FUN_Transmitidos_puerto()), retry_(Varbex.FUN_Obtiene_Retry())
{
    // Slave, settings, port, retries, time-out, delay.
    const QStringList settings = Varbex.ReadSettingsComm();
    limitMs_ = Interval(settings, 4) + Interval(settings, 5) + MarginMs;
    deadline_ = QDeadlineTimer(limitMs_, Qt::PreciseTimer);
}

QDeadlineTimer ControlStall::Deadline()
{
    const std::int32_t transmitted = Varbex_.FUN_Transmitidos_puerto();
    const std::uint8_t retry = Varbex_.FUN_Obtiene_Retry();
    if (transmitted != transmitted_ || retry != retry_) {
        transmitted_ = transmitted;
        retry_ = retry;
        deadline_ = QDeadlineTimer(limitMs_, Qt::PreciseTimer);
    }
    return deadline_;
}
