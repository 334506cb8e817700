#include "reports/layout/ReportPainter.h"

#include "reports/layout/PrintableArea.h"
#include "reports/layout/ReportFont.h"
#include "reports/layout/ReportPage.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>

#include <algorithm>

namespace
{

// One pixel of the screen.
constexpr int PenWidth = 15;

void DrawEdge(QPainter &painter, EdgeLine edge, const QLineF &line)
{
    if (edge == EdgeLine::None)
        return;
    painter.setPen(edge == EdgeLine::Solid ? QPen(Qt::black, PenWidth)
                                           : QPen(QColor(208, 208, 208), PenWidth, Qt::DotLine));
    painter.drawLine(line);
}

// Within its box less the padding, and no further right than `clipRight`. A text that does not fit
// starts at the left and loses the characters that would pass the end, rather than being drawn
// whole and hidden by a clip: a PDF's text then holds what the page shows, and no more.
void DrawText(QPainter &painter, const ReportBox &box, double clipRight)
{
    const QRectF area = QRectF(box.rect).adjusted(box.padding, 0, -box.padding, 0);
    const QFont font = ReportFont(box.fontSize);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(box.text);
    double left = area.left();
    if (box.alignment & Qt::AlignRight)
        left = area.right() - width;
    else if (box.alignment & Qt::AlignHCenter)
        left = area.center().x() - width / 2;
    left = std::max(left, area.left());
    const double right = std::min(area.right(), clipRight);
    QString shown = box.text;
    // A text exactly as wide as its room fits, whatever the last bit of a sum.
    constexpr double Rounding = 0.5;
    while (!shown.isEmpty() && left + metrics.horizontalAdvance(shown) > right + Rounding)
        shown.chop(shown.size() > 1 && shown.back().isLowSurrogate() ? 2 : 1);
    if (shown.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(left, area.top(), right - left, area.height()),
        int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces, shown);
}

void DrawBox(QPainter &painter, const ReportBox &box, double clipRight)
{
    const QRectF rect = box.rect;
    if (box.background.isValid())
        painter.fillRect(rect, box.background);
    DrawEdge(painter, box.left, QLineF(rect.topLeft(), rect.bottomLeft()));
    DrawEdge(painter, box.top, QLineF(rect.topLeft(), rect.topRight()));
    DrawEdge(painter, box.right, QLineF(rect.topRight(), rect.bottomRight()));
    DrawEdge(painter, box.bottom, QLineF(rect.bottomLeft(), rect.bottomRight()));
    if (!box.text.isEmpty())
        DrawText(painter, box, clipRight);
}

} // namespace

void PaintReportPage(const ReportPage &page, const QPageLayout &layout, int clipWidth, QPainter &painter)
{
    painter.save();
    const QRect printable(QPoint(), PrintableTwips(layout));
    painter.setWindow(printable);
    painter.setViewport(0, 0, painter.device()->width(), painter.device()->height());
    const int clipRight = std::min(clipWidth, printable.width());
    painter.setClipRect(QRect(0, 0, clipRight, printable.height()));
    for (const ReportBox &box : page.boxes)
        DrawBox(painter, box, clipRight);
    painter.setPen(QPen(Qt::black, PenWidth));
    for (const QLine &line : page.lines)
        painter.drawLine(line);
    painter.restore();
}
