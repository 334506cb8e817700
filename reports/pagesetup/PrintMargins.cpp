/*
 * Fits margins to a printer's paper. Each margin is clamped to the printer's limits. Then each
 * opposite pair shrinks together so that a least print length remains. All sums are in twips,
 * converted from the layout's points.
 */
#include "reports/pagesetup/PrintMargins.h"

#include "reports/layout/PrintableArea.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>

#include <algorithm>
#include <utility>

namespace
{

// An inch to print across.
constexpr double LeastPrintWidth = 1440;

QMarginsF InTwips(const QMarginsF &points)
{
    return points * TwipsPerPoint;
}

// Two opposite margins that leave at least `length` of `paper` between them: both give way in
// proportion, neither below its least.
std::pair<double, double> Leaving(double length, double first, double second, double paper, double leastFirst,
                                  double leastSecond)
{
    // Example: paper 12240 with length 1440 leaves room 10800. Margins of 6000 and 6000 exceed
    // that room, giving a share of 0.9, so both become 5400 unless a least is larger.
    const double room = std::max(paper - length, 0.0);
    if (first + second <= room)
        return {first, second};
    const double share = room / (first + second);
    return {std::max(first * share, leastFirst), std::max(second * share, leastSecond)};
}

} // namespace

PrintMargins UsableMargins(const PrintMargins &margins, const QPageLayout &layout, double leastHeight)
{
    // A copy is switched to points, so the limits and the paper size come out in one unit before
    // scaling to twips.
    QPageLayout points = layout;
    points.setUnits(QPageLayout::Point);
    const QMarginsF least = InTwips(points.minimumMargins());
    const QMarginsF most = InTwips(points.maximumMargins());
    const QSizeF paper = points.fullRect().size() * TwipsPerPoint;
    const auto [left, right] =
        Leaving(LeastPrintWidth, std::clamp<double>(margins.Left, least.left(), most.left()),
                std::clamp<double>(margins.Right, least.right(), most.right()), paper.width(), least.left(),
                least.right());
    const auto [top, bottom] = Leaving(leastHeight, std::clamp<double>(margins.Top, least.top(), most.top()),
                                       std::clamp<double>(margins.Bottom, least.bottom(), most.bottom()),
                                       paper.height(), least.top(), least.bottom());
    return {static_cast<float>(left), static_cast<float>(right), static_cast<float>(top),
            static_cast<float>(bottom)};
}
