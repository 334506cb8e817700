#include "reports/layout/ReportFont.h"

#include "reports/layout/PrintableArea.h"

#include <algorithm>
#include <cmath>

QFont ReportFont(double pointSize)
{
    QFont font(ReportFontFamily);
    // A pixel size is whole; every size the tool offers is a whole number of twips.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * TwipsPerPoint))));
    return font;
}
