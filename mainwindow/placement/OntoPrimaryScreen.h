#pragma once
#include <QList>
#include <QRect>

// A window that would lie entirely outside every screen (its monitor was removed, or it was saved
// far off) has no way back for the user: it is moved, shrunk where it is larger, to lie wholly in
// the primary screen's area, as near as can be to where it was. A window that shows on some
// screen, even in part, is left as it is. All rectangles in one unit.
QRect OntoPrimaryScreen(const QRect &window, const QList<QRect> &screens, const QRect &primaryArea);
