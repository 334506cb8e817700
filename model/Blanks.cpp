/*
 * Strips only leading and trailing U+0020 blanks, one at a time; the QString overload hands back
 * its argument itself when no blank was removed.
 */
#include "model/Blanks.h"

QStringView TrimBlanks(QStringView text)
{
    while (text.startsWith(QLatin1Char(' ')))
        text = text.mid(1);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString TrimBlanks(const QString &text)
{
    const QStringView trimmed = TrimBlanks(QStringView(text));
    // An untrimmed text is shared, not copied.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}
