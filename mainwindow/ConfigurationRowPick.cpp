/*
 * Maps a vertical pixel offset to a configuration row index, clamped to the last row, or gives
 * none for zero height or index 0 or below.
 */
#include "mainwindow/ConfigurationRowPick.h"

#include <cmath>

std::optional<int> PickedConfigurationRow(double Y, int fixedRowHeight, int TopRow, int Rows)
{
    if (fixedRowHeight == 0)
        return std::nullopt;
    // Example: Y 45, height 20, TopRow 1 gives r 3, so row 2.
    const double r = std::floor(Y / fixedRowHeight) + TopRow;
    if (r <= 1)
        return std::nullopt;
    if (r - 1 >= Rows)
        return Rows - 1;
    return static_cast<int>(r) - 1;
}
