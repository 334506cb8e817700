/*
 * Builds the register range of a Format and the refusal texts shown for values outside a range.
 */
#include "values/editing/ValueRange.h"
#include "model/valuetexts/FormatKind.h"

RegisterRange RegisterRangeOf(const QString &Format)
{
    if (FormatKindOf(Format) == FormatKind::NumericUnsigned)
        return {0, 65535};
    // Every other Format, an empty one included, gets the default signed range.
    return {};
}

QString ValueRangeMessage(const QString &low, const QString &high)
{
    return QStringLiteral("The value is out of range (value range %1 to %2)").arg(low, high);
}

QString ValueRangeMessage(const RegisterRange &range)
{
    return ValueRangeMessage(QString::number(range.low), QString::number(range.high));
}

QString TimeRangeMessage()
{
    return QStringLiteral("The value is out of range.");
}
