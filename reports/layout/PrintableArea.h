#pragma once
#include <QSize>

class QPageLayout;

// Reports are laid out and drawn in twips.
constexpr double TwipsPerPoint = 20;

// The size of a page's printable area, within its margins, in twips.
QSize PrintableTwips(const QPageLayout &layout);
