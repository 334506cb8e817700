#include "platform/TwipsLayout.h"

#include "runtime/Twips.h"

#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace
{

// How much a designed length must grow to hold a needed one, with a pixel to spare for rounding
// the control's edges.
double SpreadFor(int neededPixels, int designedTwips)
{
    if (designedTwips <= 0)
        return 1;
    return (neededPixels + 1.0) * TwipsPerPixel / designedTwips;
}

} // namespace

void TwipsLayout::Add(QWidget &control, const QRect &twips, const QSize &needed)
{
    designs_.push_back({&control, twips, needed});
}

void TwipsLayout::Apply()
{
    spreadX_ = 1;
    spreadY_ = 1;
    for (const Design &design : designs_) {
        const QSize needed = design.needed.isValid() ? design.needed : design.control->sizeHint();
        spreadX_ = std::max(spreadX_, SpreadFor(needed.width(), design.twips.width()));
        spreadY_ = std::max(spreadY_, SpreadFor(needed.height(), design.twips.height()));
    }
    for (const Design &design : designs_)
        design.control->setGeometry(Rect(design.twips));
}

int TwipsLayout::X(int twips) const
{
    return qRound(twips * spreadX_ / TwipsPerPixel);
}

int TwipsLayout::Y(int twips) const
{
    return qRound(twips * spreadY_ / TwipsPerPixel);
}

// Both edges are spread and rounded, so that controls designed edge to edge stay so.
QRect TwipsLayout::Rect(const QRect &twips) const
{
    return QRect(QPoint(X(twips.left()), Y(twips.top())),
                 QPoint(X(twips.left() + twips.width()) - 1, Y(twips.top() + twips.height()) - 1));
}
