#include "mainwindow/documents/QtNameFilters.h"

QStringList QtNameFilters(const QString &Filter)
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    // A description without its pattern (a list cut short) offers nothing to filter by.
    for (qsizetype part = 0; part + 1 < parts.size(); part += 2) {
        const QString description = parts.at(part).trimmed();
        const QString patterns = parts.at(part + 1).trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        filters << (description.endsWith(shown) ? description : description + QLatin1Char(' ') + shown);
    }
    return filters;
}
