/*
 * Returns a window rectangle unchanged when it touches any screen. Otherwise it shrinks the
 * rectangle to fit the primary area and clamps it inside that area.
 */
#include "mainwindow/placement/OntoPrimaryScreen.h"

#include <algorithm>

QRect OntoPrimaryScreen(const QRect &window, const QList<QRect> &screens, const QRect &primaryArea)
{
    if (std::any_of(screens.begin(), screens.end(),
                    [&window](const QRect &screen) { return screen.intersects(window); }))
        return window;
    const int width = std::min(window.width(), primaryArea.width());
    const int height = std::min(window.height(), primaryArea.height());
    // For example, window (5000,0,800,600) in area (0,0,1000,700) keeps width 800, and x clamps to
    // 1000-800 = 200.
    return QRect(std::clamp(window.x(), primaryArea.x(), primaryArea.x() + primaryArea.width() - width),
                 std::clamp(window.y(), primaryArea.y(), primaryArea.y() + primaryArea.height() - height),
                 width, height);
}
