/*
 * Converts between twips and pixels, and reads or places a window's outer frame as a twips
 * rectangle. Reading takes the frame geometry; placing moves the frame and sizes the inner area so
 * that the frame ends up the size asked for.
 */
#include "modbusmaster/WindowTwips.h"

#include "runtime/Twips.h"

#include <QWidget>
#include <QtMath>

int TwipsToPixels(int twips)
{
    // The division rounds to the nearest pixel, so turning the result back into twips may not give
    // the twips passed in.
    return qRound(static_cast<double>(twips) / TwipsPerPixel);
}

int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QRect TwipsRect(const QRect &twips)
{
    return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

QRect OuterGeometryTwips(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    return QRect(PixelsToTwips(frame.x()), PixelsToTwips(frame.y()), PixelsToTwips(frame.width()),
                 PixelsToTwips(frame.height()));
}

void PlaceOuterTwips(QWidget &window, const QRect &twips)
{
    // move() places the frame of a window; resize() sizes what lies inside it.
    window.move(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()));
    // The frame's thickness: the outer size less the inner size, taken off the wanted outer size.
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    QSize inner = window.size();
    // A width or height of 0 or less keeps that dimension of the current inner size.
    if (twips.width() > 0)
        inner.setWidth(TwipsToPixels(twips.width()) - frameExtra.width());
    if (twips.height() > 0)
        inner.setHeight(TwipsToPixels(twips.height()) - frameExtra.height());
    window.resize(inner);
}
