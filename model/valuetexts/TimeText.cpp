/*
 * Converts between minute counts and h:mm texts. The two formatters differ only in how they pad a
 * negative remainder, and the reader and the validator both split the text at its first colon.
 */
#include "model/valuetexts/TimeText.h"
#include "runtime/NumberReading.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"
#include <cstdlib>

QString FUN_Minutes_To_Text(const std::int32_t &Minutes)
{
    // Integer division truncates toward zero, so rest has the sign of Minutes: 125 gives 2 and 5,
    // shown as 2:05.
    const std::int32_t hours = Minutes / 60;
    const std::int32_t rest = Minutes - 60 * hours;
    QString minutesText = QString::number(rest);
    // A negative one-digit rest such as "-5" is two characters long, so it gets no "0".
    if (minutesText.size() == 1)
        minutesText.prepend(QLatin1Char('0'));
    return QString::number(hours) + QLatin1Char(':') + minutesText;
}

std::int32_t FUN_Text_To_Minutes(const QString &Text)
{
    const qsizetype colon = Text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return 0;
    // Everything after the first colon, including a second colon, goes to TextToNumber: "1:30"
    // gives 60 + 30 = 90.
    return ToInt32(TextToNumber(Text.left(colon)) * 60.0 + TextToNumber(Text.mid(colon + 1)));
}

bool FUN_Valid_Time_Text(const QString &Text)
{
    const qsizetype colon = Text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    const QString hoursPart = Text.left(colon);
    const QString minutesPart = Text.mid(colon + 1);
    return !hoursPart.isEmpty() && !minutesPart.isEmpty() && IsNumberText(hoursPart) &&
           IsNumberText(minutesPart);
}

QString MinutesToTwoDigitTime(std::int32_t minutes)
{
    const std::int32_t hours = minutes / 60;
    const std::int32_t rest = minutes - 60 * hours;
    // The digits come from the absolute value, so the sign goes before the padding: -5 gives 0:-05
    // and -90 gives -1:-30.
    const QString restDigits = QStringLiteral("%1").arg(std::abs(rest), 2, 10, QLatin1Char('0'));
    return QString::number(hours) + QLatin1Char(':') + (rest < 0 ? QStringLiteral("-") : QString()) +
           restDigits;
}
