/*
 * Finds, per column, the length of its longest text by widening one list with the column titles
 * and then with each row in turn.
 */
#include "reports/export/ExportColumnWidths.h"

#include <algorithm>

QList<qsizetype> ExportColumnWidths(const ReportBlockTable &block)
{
    QList<qsizetype> widths;
    const auto widen = [&widths](const QStringList &cells) {
        for (qsizetype column = 0; column < cells.size(); ++column) {
            // A cell one past the columns known so far starts its column at 0, so titles of 2
            // cells and then a 3-cell row give 3 widths.
            if (column == widths.size())
                widths.append(0);
            widths[column] = std::max(widths[column], cells.at(column).size());
        }
    };
    widen(block.columnTitles);
    for (const QStringList &row : block.rows)
        widen(row);
    return widths;
}
