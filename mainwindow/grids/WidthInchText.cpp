/*
 * Formats a width in twips as inches for the width tip.
 */
#include "mainwindow/grids/WidthInchText.h"

namespace
{

constexpr double TwipsPerInch = 1440;

} // namespace

QString WidthInchText(int twips)
{
    // For example, 720 twips is 0.5, which 'f' with 2 decimals gives as "0.50 inch".
    return QString::number(twips / TwipsPerInch, 'f', 2) + QLatin1String(" inch");
}
