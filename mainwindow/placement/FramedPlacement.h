#pragma once
#include <QRect>

class QWidget;

// Places a window by its outer geometry in twips (PlaceOuterTwips), and once more when the window
// manager has first framed it: only a framed window knows its frame, so the first placement of a
// window about to be shown can only expect one.
void PlaceOuterTwipsWhenFramed(QWidget &window, const QRect &twips);
