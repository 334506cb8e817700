#pragma once
#include <QString>

// As much of a text as a width of so many pixels can show: no character a grid draws is narrower
// than a pixel, so the text is cut after as many characters as the width has pixels, a surrogate
// pair kept whole. Measuring or laying out the rest would only work on what lies past the edge.
QString VisiblePart(const QString &text, int pixels);
