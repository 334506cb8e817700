/*
 * Paints a page given in twips. The painter's window is the printable area and its viewport the
 * whole device, so twips scale to device pixels. Boxes are drawn first, each with fill, edges and
 * text, then the page's lines over them.
 */
#include "reports/ReportPainter.h"

#include "reports/PrintableArea.h"
#include "reports/ReportFont.h"
#include "reports/ReportPage.h"

#include <QPageLayout>
#include <QPainter>

namespace
{

// One pixel of the screen.
constexpr int PenWidth = 15;

void DrawEdge(QPainter &painter, EdgeLine edge, const QLineF &line)
{
    if (edge == EdgeLine::None)
        return;
    // Any style other than None or Solid draws as a light grey dotted line.
    painter.setPen(edge == EdgeLine::Solid ? QPen(Qt::black, PenWidth)
                                           : QPen(QColor(208, 208, 208), PenWidth, Qt::DotLine));
    painter.drawLine(line);
}

void DrawBox(QPainter &painter, const ReportBox &box)
{
    const QRectF rect = box.rect;
    if (box.background.isValid())
        painter.fillRect(rect, box.background);
    DrawEdge(painter, box.left, QLineF(rect.topLeft(), rect.bottomLeft()));
    DrawEdge(painter, box.top, QLineF(rect.topLeft(), rect.topRight()));
    DrawEdge(painter, box.right, QLineF(rect.topRight(), rect.bottomRight()));
    DrawEdge(painter, box.bottom, QLineF(rect.bottomLeft(), rect.bottomRight()));
    if (box.text.isEmpty())
        return;
    // The clip is intersected here, so save and restore stop it, the font and the pen from
    // reaching the next box.
    painter.save();
    // Cut at the box's sides only: a line of text a little higher than its box is kept whole.
    painter.setClipRect(rect.adjusted(0, -rect.height(), 0, rect.height()), Qt::IntersectClip);
    painter.setFont(ReportFont(box.fontSize));
    painter.setPen(Qt::black);
    // Trailing spaces count for alignment, so a right-aligned text that ends in a blank stays off
    // the edge.
    painter.drawText(rect, int(box.alignment) | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces, box.text);
    painter.restore();
}

} // namespace

void PaintReportPage(const ReportPage &page, const QPageLayout &layout, int clipWidth, QPainter &painter)
{
    painter.save();
    const QRect printable(QPoint(), PrintableTwips(layout));
    painter.setWindow(printable);
    painter.setViewport(0, 0, painter.device()->width(), painter.device()->height());
    // Nothing is drawn beyond clipWidth or the printable width, whichever is narrower.
    painter.setClipRect(QRect(0, 0, std::min(clipWidth, printable.width()), printable.height()));
    for (const ReportBox &box : page.boxes)
        DrawBox(painter, box);
    painter.setPen(QPen(Qt::black, PenWidth));
    for (const QLine &line : page.lines)
        painter.drawLine(line);
    painter.restore();
}
