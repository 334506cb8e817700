/*
 * Fits margins to a page layout in twips. Each side is clamped to the layout's minimum and
 * maximum, then left and right shrink together if they would leave under 1440 twips to print.
 */
#include "reports/PrintMargins.h"

#include "reports/PrintableArea.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>

#include <algorithm>

namespace
{

constexpr double LeastPrintWidth = 1440;

QMarginsF InTwips(const QMarginsF &points)
{
    return points * TwipsPerPoint;
}

} // namespace

PrintMargins UsableMargins(const PrintMargins &margins, const QPageLayout &layout)
{
    QPageLayout points = layout;
    // Margins are read in points and scaled to twips, whatever unit the layout was given in.
    points.setUnits(QPageLayout::Point);
    const QMarginsF least = InTwips(points.minimumMargins());
    const QMarginsF most = InTwips(points.maximumMargins());
    double left = std::clamp<double>(margins.Left, least.left(), most.left());
    double right = std::clamp<double>(margins.Right, least.right(), most.right());
    const double top = std::clamp<double>(margins.Top, least.top(), most.top());
    const double bottom = std::clamp<double>(margins.Bottom, least.bottom(), most.bottom());

    // For a page 12240 twips wide the room is 10800, so margins of 6000 each get a share of 0.9
    // and become 5400, unless a minimum is larger.
    const double room = std::max(points.fullRect().width() * TwipsPerPoint - LeastPrintWidth, 0.0);
    if (left + right > room) {
        const double share = room / (left + right);
        left = std::max(left * share, least.left());
        right = std::max(right * share, least.right());
    }
    return {static_cast<float>(left), static_cast<float>(right), static_cast<float>(top),
            static_cast<float>(bottom)};
}
