#pragma once
#include "runtime/Twips.h"

#include <QWidget>

// A window's least width with its frame, in twips: a preview keeps at least that, so that every
// tool of its toolbar is in view.
inline int LeastOuterWidthTwips(const QWidget &window)
{
    return (window.minimumWidth() + window.frameGeometry().width() - window.width()) * TwipsPerPixel;
}
