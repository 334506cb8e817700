#include "reports/ReportFont.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double TwipsPerPoint = 20;

} // namespace

QFont ReportFont(double pointSize)
{
    QFont font(ReportFontFamily);
    // A pixel size is whole; every size the tool offers is a whole number of twips.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * TwipsPerPoint))));
    return font;
}
