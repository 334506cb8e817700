#include "reports/layout/BlockLayout.h"

#include "model/records/ModelRecords.h"
#include "model/scanning/Blanks.h"
#include "reports/layout/TextMeasurer.h"
#include "reports/layout/WidthsWithinRoom.h"
#include "runtime/NumberReading.h"
#include "runtime/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace
{

constexpr std::int32_t MaxTwips = std::numeric_limits<std::int32_t>::max();

// The designed heading: its lines' tops and height, the fixed widths of its fields, and the band.
constexpr int FirstLineTop = 10;
constexpr int SecondLineTop = 240;
constexpr int HeadingLineHeight = 250;
constexpr int ReportWindowWidth = 20370;
constexpr int EditsFieldWidth = 1000;
constexpr int HeadingBandHeight = 945;
constexpr int FooterBandHeight = 1020;
// Room beside a measured label, before the table's first column, around a column's widest text and
// above the column titles.
constexpr int LabelRoom = 50;
constexpr int TableLeft = 15;
constexpr int MeasuredColumnRoom = 270;
constexpr int TitlesGap = 150;
// Above and below the line of text in a new field.
constexpr int FieldPadding = 45;
// Inside each side of a table cell, clear of its text: the texts of neighbouring columns stay
// twice this apart.
constexpr int CellPadding = 60;

const QColor TitleBackground(192, 192, 192);

std::int32_t ClampedTwips(double twips)
{
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(twips), 0.0, double(MaxTwips)));
}

// A width that a measured text fits whole.
std::int32_t FittingTwips(double twips)
{
    return ClampedTwips(std::ceil(twips));
}

ReportBox HeadingBox(int left, int top, int width, int height, const QString &text, double fontSize)
{
    ReportBox box;
    box.rect = QRect(left, top, width, height);
    box.text = text;
    box.fontSize = fontSize;
    return box;
}

// As wide as a heading text, and room.
std::int32_t HeadingTextWidth(const QString &text, double fontSize, const TextMeasurer &measurer)
{
    return FittingTwips(measurer.TextWidth(text, fontSize) + LabelRoom);
}

ReportBox LabelBox(int left, int top, int height, const QString &caption, double fontSize,
                   const TextMeasurer &measurer)
{
    return HeadingBox(left, top, HeadingTextWidth(caption, fontSize, measurer), height, caption, fontSize);
}

// Configuration value `entry` of the block; empty when the block has no such entry.
QString ConfigValue(const FieldRec &block, long long entry)
{
    const auto &values = block.ConfigValues;
    return values.IsAllocated() && values.UBound() >= entry ? values(entry) : QString();
}

Qt::Alignment CellAlignment(const QString &word)
{
    const QString upper = word.toUpper();
    if (upper == QLatin1String("CENTER"))
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (upper == QLatin1String("RIGHT"))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The heading's lines at a font size: the designed ones, higher and further apart where the font's
// line needs it.
struct HeadingLines {
    int height = 0; // each of the two
    int secondTop = 0;
    int titlesTop = 0;   // the column titles, under the second line
    int fieldHeight = 0; // a column title's and a data line's
    int bandHeight = 0;  // the titles included
};

HeadingLines HeadingLinesAt(double fontSize, const TextMeasurer &measurer)
{
    HeadingLines lines;
    const int textHeight = FittingTwips(measurer.LineHeight(fontSize));
    lines.height = std::max(HeadingLineHeight, textHeight);
    lines.secondTop = std::max(SecondLineTop, FirstLineTop + textHeight);
    lines.titlesTop = lines.secondTop + lines.height + TitlesGap;
    lines.fieldHeight = static_cast<int>(std::ceil(measurer.LineHeight(fontSize))) + 2 * FieldPadding;
    lines.bandHeight = std::max(HeadingBandHeight, lines.titlesTop + lines.fieldHeight);
    return lines;
}

} // namespace

int BlockStartHeight(double fontSize, const TextMeasurer &measurer)
{
    const HeadingLines heading = HeadingLinesAt(fontSize, measurer);
    return heading.bandHeight + heading.fieldHeight;
}

QString PrintedCellText(ConstCellRec cell)
{
    if (!cell.IsList)
        return cell.Text;
    if (!IsNumberText(cell.Text))
        return {};
    const double number = FullValue(cell.Text);
    std::optional<QString> text;
    if (cell.Items.IsAllocated())
        for (long long item = 1; item <= cell.Items.UBound(); ++item)
            if (cell.Items(item).Number == number)
                text = cell.Items(item).Text;
    // A value no item has keeps its number, as the grid shows it and the document keeps it.
    const std::optional<std::int32_t> whole = Whole(number);
    return text.value_or(whole ? QString::number(*whole) : cell.Text);
}

std::int32_t ColumnTextWidth(const FieldRec &block, int Column, const BlockReportOptions &options,
                             const TextMeasurer &measurer)
{
    // Measured as printed, so that a list column fits its items' texts rather than their numbers.
    double widest = 0;
    for (int row = 0; row <= block.Rows; ++row) {
        const ConstCellRec cell = block.Cells(row, Column);
        const QString text = TrimBlanks(row == 0 ? cell.Text : PrintedCellText(cell));
        widest = std::max(widest, measurer.TextWidth(text, options.FontSize));
    }
    if (options.ChangeLocal)
        return ClampedTwips(widest + MeasuredColumnRoom);
    // The template's width was made for another font: a text of this one still fits.
    return std::max<std::int32_t>(block.Cells(0, Column).Width, FittingTwips(widest + 2 * CellPadding));
}

BlockLayout BuildBlockLayout(const FieldRec &block, const BlockReportOptions &options, int pageWidth,
                             const TextMeasurer &measurer)
{
    const double size = options.FontSize;
    BlockLayout layout;
    const HeadingLines heading = HeadingLinesAt(size, measurer);
    layout.Description =
        LabelBox(TableLeft, FirstLineTop, heading.height, QStringLiteral("Description:"), size, measurer);
    layout.FldDescription = HeadingBox(layout.Description.rect.right() + 1, FirstLineTop, ReportWindowWidth,
                                       heading.height, block.Desc, size);
    layout.Edits =
        LabelBox(TableLeft, heading.secondTop, heading.height, QStringLiteral("Edits:"), size, measurer);
    const QString edits = ConfigValue(block, 3);
    const QString comments = ConfigValue(block, 4);
    const QString commentsCaption = QStringLiteral("Comments:");
    // Wide enough for its value, which "Comments:" follows; on the page, "Comments:" and its value
    // keep the room they need beside it, or a fair share.
    const int editsLeft = layout.Edits.rect.right() + 1;
    const std::int32_t editsWidth =
        WidthsWithinRoom({std::max(EditsFieldWidth, HeadingTextWidth(edits, size, measurer)),
                          HeadingTextWidth(comments, size, measurer)},
                         {EditsFieldWidth, 0},
                         static_cast<long long>(pageWidth) - editsLeft -
                             HeadingTextWidth(commentsCaption, size, measurer))
            .front();
    layout.FldEdits = HeadingBox(editsLeft, heading.secondTop, editsWidth, heading.height, edits, size);
    layout.Comments = LabelBox(layout.FldEdits.rect.right() + 1, heading.secondTop, heading.height,
                               commentsCaption, size, measurer);
    layout.Fldcomments = HeadingBox(layout.Comments.rect.right() + 1, heading.secondTop, ReportWindowWidth,
                                    heading.height, comments, size);

    layout.headingHeight = heading.bandHeight;
    layout.lineHeight = heading.fieldHeight;
    layout.footerHeight = FooterBandHeight;

    // Each column measured once; the titles and the lines share its edges. A column that wants more
    // than its least (the template's width, or its text's where that is narrower) gives way on the
    // page to the others.
    QList<std::int32_t> wanted;
    QList<std::int32_t> least;
    for (int column = 1; column <= block.Cols; ++column) {
        wanted.append(ColumnTextWidth(block, column, options, measurer));
        least.append(std::clamp<std::int32_t>(block.Cells(0, column).Width, 0, wanted.back()));
    }
    const QList<std::int32_t> widths = WidthsWithinRoom(wanted, least, pageWidth - TableLeft);
    // The table ends within the page, or within the template's widths, so within 32-bit twips.
    QList<QRect> columns;
    std::int32_t x = TableLeft;
    for (const std::int32_t width : widths) {
        columns.append(QRect(x, 0, width, heading.fieldHeight));
        x += width;
    }
    layout.PrintWidth = x;

    for (int column = 1; column <= block.Cols; ++column) {
        const bool last = column == block.Cols;
        ReportBox title;
        title.rect = columns[column - 1].translated(0, heading.titlesTop);
        title.text = block.Cells(0, column).Text;
        title.fontSize = size;
        title.padding = CellPadding;
        title.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        title.background = TitleBackground;
        title.left = title.top = title.bottom = EdgeLine::Solid;
        title.right = last ? EdgeLine::Solid : EdgeLine::None;
        layout.columnTitles.append(title);
    }
    for (int row = 1; row <= block.Rows; ++row) {
        QList<ReportBox> line;
        for (int column = 1; column <= block.Cols; ++column) {
            ReportBox cell;
            cell.rect = columns[column - 1];
            cell.text = PrintedCellText(block.Cells(row, column));
            cell.fontSize = size;
            cell.padding = CellPadding;
            cell.alignment = CellAlignment(block.Cells(0, column).Alignment);
            if (options.Grid) {
                cell.left = cell.bottom = EdgeLine::Dotted;
                cell.right = column == block.Cols ? EdgeLine::Dotted : EdgeLine::None;
            }
            line.append(cell);
        }
        layout.lines.append(line);
    }
    return layout;
}
