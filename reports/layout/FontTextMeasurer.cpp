/*
 * Measures text width and line height in fractional units with QFontMetricsF on the report font at
 * a given point size.
 */
#include "reports/layout/FontTextMeasurer.h"

#include "reports/layout/ReportFont.h"

#include <QFontMetricsF>

double FontTextMeasurer::TextWidth(const QString &text, double pointSize) const
{
    return QFontMetricsF(ReportFont(pointSize)).horizontalAdvance(text);
}

double FontTextMeasurer::LineHeight(double pointSize) const
{
    return QFontMetricsF(ReportFont(pointSize)).height();
}
