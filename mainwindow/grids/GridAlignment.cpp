/*
 * Maps an alignment word, in any case, to the grid's numeric alignment code, with 0 as the
 * fallback.
 */
#include "mainwindow/grids/GridAlignment.h"

int GridAlignmentCode(const QString &word)
{
    const QString upper = word.toUpper();
    if (upper == QLatin1String("RIGHT") || upper == QLatin1String("RIGTH"))
        return 6;
    if (upper == QLatin1String("CENTER"))
        return 3;
    return 0;
}
