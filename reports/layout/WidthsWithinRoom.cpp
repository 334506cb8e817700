/*
 * Shares a room of twips among side-by-side texts. Each text first gets its least width. What
 * remains goes out smallest extra first, and the rest are capped at an equal share.
 */
#include "reports/layout/WidthsWithinRoom.h"

#include <algorithm>
#include <limits>

QList<std::int32_t> WidthsWithinRoom(const QList<std::int32_t> &wanted, const QList<std::int32_t> &least,
                                     long long room)
{
    long long spare = room;
    QList<long long> extras;
    for (qsizetype at = 0; at < wanted.size(); ++at) {
        spare -= least[at];
        extras.append(static_cast<long long>(wanted[at]) - least[at]);
    }
    spare = std::max(spare, 0LL);

    // The most extra any one gets: no limit while every extra fits.
    long long share = std::numeric_limits<long long>::max();
    QList<long long> ascending = extras;
    std::sort(ascending.begin(), ascending.end());
    qsizetype sharing = ascending.size();
    for (const long long extra : ascending) {
        // Example: spare 300 and extras 50, 200 and 400. The 50 fits under 300/3, leaving spare
        // 250. The 200 exceeds 250/2, so the share is 125 and the widths get least plus 50, 125
        // and 125.
        if (extra > spare / sharing) {
            share = spare / sharing;
            break;
        }
        spare -= extra;
        --sharing;
    }

    QList<std::int32_t> widths;
    for (qsizetype at = 0; at < wanted.size(); ++at)
        widths.append(static_cast<std::int32_t>(least[at] + std::min(extras[at], share)));
    return widths;
}
