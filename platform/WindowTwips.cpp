#include "platform/WindowTwips.h"

#include "runtime/Twips.h"

#include <QWidget>
#include <QWindow>
#include <QtMath>

int TwipsToPixels(int twips)
{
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

bool IsFramed(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return window.isVisible() && handle && handle->isExposed();
}

QRect OuterGeometryTwips(const QWidget &window)
{
    // A widget's own frameGeometry() keeps the frame it read last until the window moves, which a
    // window shown again where it was hidden does not.
    const QRect frame = IsFramed(window) ? window.windowHandle()->frameGeometry() : window.frameGeometry();
    return QRect(PixelsToTwips(frame.x()), PixelsToTwips(frame.y()), PixelsToTwips(frame.width()),
                 PixelsToTwips(frame.height()));
}

QMargins ExpectedFrame(const QWidget &window)
{
    static QMargins lastSeen;
    if (IsFramed(window))
        lastSeen = window.windowHandle()->frameMargins();
    return lastSeen;
}

void PlaceOuterTwips(QWidget &window, const QRect &twips)
{
    // move() places the frame of a window; resize() sizes what lies inside it.
    window.move(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()));
    const QMargins frame = ExpectedFrame(window);
    QSize inner = window.size();
    if (twips.width() > 0)
        inner.setWidth(TwipsToPixels(twips.width()) - frame.left() - frame.right());
    if (twips.height() > 0)
        inner.setHeight(TwipsToPixels(twips.height()) - frame.top() - frame.bottom());
    window.resize(inner);
}
