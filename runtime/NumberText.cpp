#include "runtime/NumberText.h"

QString PlainNumberText(double number)
{
    if (number == 0)
        return QStringLiteral("0"); // also for -0
    // 15 significant digits, the shortest of them, exponent as "1E+15" / "1E-05".
    return QString::number(number, 'g', 15).replace(QLatin1Char('e'), QLatin1Char('E'));
}

QString NumberText(double number)
{
    const QString plain = PlainNumberText(number);
    return plain.startsWith(QLatin1Char('-')) ? plain : QLatin1Char(' ') + plain;
}
