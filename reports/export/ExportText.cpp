/*
 * Lays out a ReportTable as plain text, with one line per column-title row or data row. Each cell
 * is padded to its column's width from ExportColumnWidths, except the last non-empty cell of a
 * line.
 */
#include "reports/export/ExportText.h"

#include "reports/export/ExportColumnWidths.h"

namespace
{

QString Line(const QStringList &cells, const QList<qsizetype> &widths)
{
    // A line ends with its last text: empty cells after it and the blanks that pad it are left out.
    qsizetype used = cells.size();
    // A row whose cells are all empty becomes an empty line.
    while (used > 0 && cells.at(used - 1).isEmpty())
        --used;
    QString line;
    for (qsizetype column = 0; column < used; ++column) {
        if (column > 0)
            line += QStringLiteral("  ");
        // The last used cell is not padded, so widths 4 and 6 with the cells "ab" and "cd" give
        // "ab    cd" and no trailing blanks.
        line += column + 1 == used ? cells.at(column) : cells.at(column).leftJustified(widths.at(column));
    }
    return line + QLatin1Char('\n');
}

} // namespace

QByteArray TextFileContent(const ReportTable &table)
{
    QString text;
    for (const ReportBlockTable &block : table) {
        // The blank line goes before every block except the first, so the text never starts or
        // ends with one.
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += block.title + QLatin1Char('\n');
        for (const QString &heading : block.headings)
            text += heading + QLatin1Char('\n');
        const QList<qsizetype> widths = ExportColumnWidths(block);
        if (!block.columnTitles.isEmpty())
            text += Line(block.columnTitles, widths);
        for (const QStringList &row : block.rows)
            text += Line(row, widths);
    }
    return text.toUtf8();
}
