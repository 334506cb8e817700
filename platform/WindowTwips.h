#pragma once
#include <QMargins>
#include <QRect>

class QWidget;

// Windows are designed and placed in twips; Qt works in pixels.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
// A child's geometry given in twips (left, top, width, height).
QRect TwipsRect(int left, int top, int width, int height);
QRect TwipsRect(const QRect &twips);

// A window's outer geometry (its frame included) in twips.
QRect OuterGeometryTwips(const QWidget &window);
// Whether the window manager has framed the window: it is shown and exposed, so its frame is known
// (none without a window manager). Before that, a window's frame reads as none.
bool IsFramed(const QWidget &window);
// The frame around a framed window, or the one last seen around a framed window while the window
// manager has not framed this one yet: the frame a window about to be shown is expected to get.
QMargins ExpectedFrame(const QWidget &window);
// Places a window by its outer geometry in twips. A width or height that is not above 0 keeps the
// window's current one, so a placement never saved cannot shrink a window to nothing. A window not
// framed yet is sized for the frame last seen around a framed window; place it again once framed.
void PlaceOuterTwips(QWidget &window, const QRect &twips);
