#include "model/Blanks.h"

QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    if (first == 0 && end == text.size())
        return text;
    return text.mid(first, end - first);
}
