/*
 * Adds the page header and footer to a block's heading and first line at the largest offered font
 * size.
 */
#include "reports/pagesetup/LeastPrintHeight.h"

#include "reports/fontsize/FontSizes.h"
#include "reports/layout/BlockLayout.h"
#include "reports/layout/FontTextMeasurer.h"
#include "reports/layout/PageFrame.h"

double LeastPrintHeight()
{
    const double largest = RealFontSize(NominalFontSize(LastFontSizeIndex));
    return PageHeaderHeight + PageFooterHeight + BlockStartHeight(largest, FontTextMeasurer());
}
