/*
 * Field rules for the serial-link dialog. WithinLimits keeps the user's own spelling when the
 * value is in range and otherwise substitutes the nearer limit as plain number text. Only the
 * time-out rule depends on another field, the delay.
 */
#include "modbusmaster/link/SerialLinkFieldRules.h"

#include "runtime/NumberText.h"
#include "runtime/TextToNumber.h"

#include <algorithm>

namespace
{

constexpr double LongestTimerInterval = 65535;
constexpr double TimeOutMargin = 20;

// The text itself when its value lies within [lowest, highest], else the nearer limit.
QString WithinLimits(const QString &text, double lowest, double highest)
{
    const double value = TextToNumber(text);
    if (value < lowest)
        return PlainNumberText(lowest);
    if (value > highest)
        return PlainNumberText(highest);
    return text;
}

} // namespace

QString SlaveNumberRule(const QString &text)
{
    return WithinLimits(text, 1, 255);
}

QString RetriesRule(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : WithinLimits(text, 0, 99);
}

QString TxDelayRule(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("50") : WithinLimits(text, 50, 65515);
}

QString TimeOutRule(const QString &timeOut, const QString &txDelay)
{
    // The lower limit is capped at 65535, so a delay of 65530 still leaves a valid range of 65535
    // to 65535.
    const double shortest = std::min(TextToNumber(txDelay) + TimeOutMargin, LongestTimerInterval);
    if (timeOut.isEmpty())
        return PlainNumberText(shortest);
    return WithinLimits(timeOut, shortest, LongestTimerInterval);
}

QString DelayBetweenBytesRule(const QString &text)
{
    // A negative value gives "1" rather than the lower limit 0, so only 0 to 15 is kept as typed.
    if (text.isEmpty() || TextToNumber(text) < 0)
        return QStringLiteral("1");
    return WithinLimits(text, 0, 15);
}
