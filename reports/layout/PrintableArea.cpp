/*
 * Converts a page layout's printable area from points to whole twips.
 */
#include "reports/layout/PrintableArea.h"

#include <QPageLayout>
#include <QRectF>

QSize PrintableTwips(const QPageLayout &layout)
{
    return (layout.paintRect(QPageLayout::Point).size() * TwipsPerPoint).toSize();
}
