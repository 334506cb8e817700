#pragma once
#include <QList>
#include <cstdint>

// Widths for texts laid side by side in `room` twips, each at least its `least` and at most what it
// `wanted` (no less than its least): what the least widths leave of the room goes to those that want
// more, those that want the least extra taking it whole, the others equal shares. A room that the
// least widths overrun leaves each at its least.
QList<std::int32_t> WidthsWithinRoom(const QList<std::int32_t> &wanted, const QList<std::int32_t> &least,
                                     long long room);
