/*
 * Writes a ReportTable as RTF bytes. Each block's title and headings become paragraphs, and its
 * column titles and rows become table rows that share one set of cell edges taken from
 * ExportColumnWidths. Escaped turns every character into ASCII RTF, so the output holds no byte
 * above 0x7F.
 */
#include "reports/export/ExportRtf.h"

#include "reports/export/ExportColumnWidths.h"
#include "runtime/Windows1252.h"

namespace
{

// A column is as wide as its widest text at about 120 twips a character (10 points), plus the
// gap between cells.
constexpr qsizetype TwipsPerCharacter = 120;
constexpr qsizetype CellGapTwips = 120;

QByteArray Escaped(const QString &text)
{
    QByteArray rtf;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // These three are RTF syntax characters, so each gets a backslash in front.
        if (code == u'\\' || code == u'{' || code == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(code);
        } else if (code == u'\n') {
            rtf += "\\line ";
        } else if (code == u'\t') {
            rtf += "\\tab ";
        } else if (code < 0x80) {
            rtf += static_cast<char>(code);
        } else {
            // \uN takes a signed 16-bit number; \uc1 in the header says one fallback character follows.
            rtf += "\\u" + QByteArray::number(static_cast<qint16>(code));
            const QByteArray ansi = ToWindows1252(QString(character));
            rtf += ansi == "?" ? QByteArray("?") : "\\'" + ansi.toHex();
        }
    }
    return rtf;
}

QByteArray Paragraph(const QString &text, bool bold)
{
    return bold ? "\\pard{\\b " + Escaped(text) + "}\\par\n" : "\\pard " + Escaped(text) + "\\par\n";
}

QByteArray TableRow(const QStringList &cells, const QList<qsizetype> &widths, bool bold)
{
    // A row needs at least one cell to be a row in RTF.
    if (cells.isEmpty())
        return {};
    // \trgaph is half the space between cells, so CellGapTwips is split between the two sides of
    // each cell.
    QByteArray row = "\\trowd\\trgaph" + QByteArray::number(CellGapTwips / 2);
    qsizetype right = 0;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        // Each \cellx is a right edge measured from the row's left, so edges add up: widths 3 and
        // 5 give 480 and 1200 twips.
        right += widths.at(column) * TwipsPerCharacter + CellGapTwips;
        row += "\\cellx" + QByteArray::number(right);
    }
    row += "\n\\pard\\intbl";
    for (const QString &cell : cells)
        row += (bold ? "{\\b " : "{") + Escaped(cell) + "}\\cell";
    return row + "\\row\n";
}

} // namespace

QByteArray RtfFileContent(const ReportTable &table)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                     "\\f0\\fs20\n";
    for (const ReportBlockTable &block : table) {
        rtf += Paragraph(block.title, true);
        for (const QString &heading : block.headings)
            rtf += Paragraph(heading, false);
        const QList<qsizetype> widths = ExportColumnWidths(block);
        if (!block.columnTitles.isEmpty())
            rtf += TableRow(block.columnTitles, widths, true);
        for (const QStringList &row : block.rows)
            rtf += TableRow(row, widths, false);
        // An empty paragraph after every block ends its table and separates it from the next
        // block's title.
        rtf += "\\pard\\par\n";
    }
    return rtf + "}\n";
}
