/*
 * Paints the page-setup tool's 32-pixel picture in code and wraps it in an icon.
 */
#include "reports/preview/SetupToolIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon SetupToolIcon()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(1, 1, 29, 29);
    const QColor bars[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow};
    for (int row = 0; row < 4; ++row) {
        // Rows start at y 5, 11, 17 and 23, each bar spanning x 11 to 26.
        const int top = 5 + row * 6;
        painter.fillRect(5, top, 4, 4, Qt::black);
        painter.fillRect(11, top, 16, 4, bars[row]);
    }
    return QIcon(picture);
}
