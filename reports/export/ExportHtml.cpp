/*
 * Renders a ReportTable as an HTML page by appending escaped elements block by block to one
 * QString, which is encoded as UTF-8 once at the end.
 */
#include "reports/export/ExportHtml.h"

namespace
{

QString Element(const char *tag, const QString &text)
{
    const QString name = QLatin1String(tag);
    // Only the text is escaped; the tag always comes from a fixed literal at the call site.
    return QLatin1Char('<') + name + QLatin1Char('>') + text.toHtmlEscaped() + QStringLiteral("</") + name +
           QLatin1Char('>');
}

QString TableRow(const char *cellTag, const QStringList &cells)
{
    QString row = QStringLiteral("<tr>");
    // Each cell becomes one element with no padding, so rows of different lengths stay ragged in
    // the table.
    for (const QString &cell : cells)
        row += Element(cellTag, cell);
    return row + QStringLiteral("</tr>\n");
}

} // namespace

QByteArray HtmlFileContent(const ReportTable &table)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>Quorvex</title>\n</head>\n<body>\n");
    for (const ReportBlockTable &block : table) {
        html += Element("h2", block.title) + QLatin1Char('\n');
        for (const QString &heading : block.headings)
            html += Element("p", heading) + QLatin1Char('\n');
        // A block with neither column titles nor rows gets its title and headings but no empty
        // table element.
        if (block.columnTitles.isEmpty() && block.rows.isEmpty())
            continue;
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
        if (!block.columnTitles.isEmpty())
            html += TableRow("th", block.columnTitles);
        for (const QStringList &row : block.rows)
            html += TableRow("td", row);
        html += QStringLiteral("</table>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}
