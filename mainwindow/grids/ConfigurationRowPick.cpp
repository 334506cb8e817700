/*
 * Turns the grid row under a release into a picked block row; the header row and rows out of range
 * give none.
 */
#include "mainwindow/grids/ConfigurationRowPick.h"

std::optional<int> PickedConfigurationRow(int rowUnderPointer, int Rows)
{
    if (rowUnderPointer < 0)
        return Rows > 1 ? std::optional<int>(Rows - 1) : std::nullopt;
    if (rowUnderPointer < 1 || rowUnderPointer >= Rows)
        return std::nullopt;
    return rowUnderPointer;
}
