#include "reports/layout/BlockLayout.h"

#include "model/records/ModelRecords.h"
#include "model/scanning/Blanks.h"
#include "reports/layout/TextMeasurer.h"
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

// A label as wide as its caption, and room.
ReportBox LabelBox(int left, int top, int height, const QString &caption, double fontSize,
                   const TextMeasurer &measurer)
{
    return HeadingBox(left, top, FittingTwips(measurer.TextWidth(caption, fontSize) + LabelRoom), height,
                      caption, fontSize);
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

int FieldHeight(double fontSize, const TextMeasurer &measurer)
{
    return static_cast<int>(std::ceil(measurer.LineHeight(fontSize))) + 2 * FieldPadding;
}

} // namespace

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

BlockLayout BuildBlockLayout(const FieldRec &block, const BlockReportOptions &options,
                             const TextMeasurer &measurer)
{
    const double size = options.FontSize;
    BlockLayout layout;
    // The designed heading lines, higher and further apart where the font's line needs it.
    const int textHeight = FittingTwips(measurer.LineHeight(size));
    const int height = std::max(HeadingLineHeight, textHeight);
    const int secondTop = std::max(SecondLineTop, FirstLineTop + textHeight);
    layout.Description =
        LabelBox(TableLeft, FirstLineTop, height, QStringLiteral("Description:"), size, measurer);
    layout.FldDescription = HeadingBox(layout.Description.rect.right() + 1, FirstLineTop, ReportWindowWidth,
                                       height, block.Desc, size);
    layout.Edits = LabelBox(TableLeft, secondTop, height, QStringLiteral("Edits:"), size, measurer);
    const QString edits = ConfigValue(block, 3);
    // Wide enough for its value, which "Comments:" follows.
    const int editsWidth =
        std::max(EditsFieldWidth, FittingTwips(measurer.TextWidth(edits, size) + LabelRoom));
    layout.FldEdits = HeadingBox(layout.Edits.rect.right() + 1, secondTop, editsWidth, height, edits, size);
    layout.Comments = LabelBox(layout.FldEdits.rect.right() + 1, secondTop, height,
                               QStringLiteral("Comments:"), size, measurer);
    layout.Fldcomments = HeadingBox(layout.Comments.rect.right() + 1, secondTop, ReportWindowWidth, height,
                                    ConfigValue(block, 4), size);

    const int fieldHeight = FieldHeight(size, measurer);
    const int titlesTop = layout.Fldcomments.rect.bottom() + 1 + TitlesGap;
    layout.headingHeight = std::max(HeadingBandHeight, titlesTop + fieldHeight);
    layout.lineHeight = fieldHeight;
    layout.footerHeight = FooterBandHeight;

    // Each column measured once; the titles and the lines share its edges.
    QList<QRect> columns;
    long long x = TableLeft;
    for (int column = 1; column <= block.Cols; ++column) {
        // The table ends within 32-bit twips, however wide its columns.
        const auto width = static_cast<int>(
            std::min<long long>(ColumnTextWidth(block, column, options, measurer), MaxTwips - x));
        columns.append(QRect(static_cast<int>(x), 0, width, fieldHeight));
        x += width;
    }
    layout.PrintWidth = static_cast<std::int32_t>(x);

    for (int column = 1; column <= block.Cols; ++column) {
        const bool last = column == block.Cols;
        ReportBox title;
        title.rect = columns[column - 1].translated(0, titlesTop);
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
