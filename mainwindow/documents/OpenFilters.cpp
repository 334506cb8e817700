/*
 * Builds the Open dialog's filter entries from the names of the template files, and maps the
 * filter index the dialog returns back to the entry to remember.
 */
#include "mainwindow/documents/OpenFilters.h"
#include "model/scanning/Blanks.h"

std::optional<QString> OpenFilters::SavedFilter(int FilterIndex) const
{
    // With 2 entries, index 3 gives nothing, 2 gives the second entry, and 0 or below gives an
    // empty string.
    if (FilterIndex > entries.size())
        return std::nullopt;
    return FilterIndex < 1 ? QString() : entries.at(FilterIndex - 1);
}

OpenFilters OpenFiltersOf(const QStringList &fileNames, const QString &savedFilter)
{
    const QString wanted = savedFilter.toUpper();
    OpenFilters filters;
    for (const QString &name : fileNames) {
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        if (dot < 1 || TrimBlanks(name.mid(dot + 1)).toUpper() != QLatin1String("CFX"))
            continue;
        const QString base = name.left(dot);
        const QString entry = base + QLatin1String(" Configuration (*.") + base + QLatin1String(")|*.") +
                              base + QLatin1Char('|');
        filters.entries.append(entry);
        if (entry.toUpper() == wanted)
            filters.preselected = static_cast<int>(filters.entries.size());
    }
    return filters;
}
