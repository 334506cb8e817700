#pragma once
#include <optional>

// The grid row that a left-button release picks in the configuration grid: Y is the release point
// (twips from the grid's top, its fixed row included), and the row is Int(Y / the fixed row's
// height) + TopRow, less 1. A release over the fixed row of an unscrolled grid (or above it) picks
// nothing, one below the last row the last row, and a fixed row of height 0 nothing.
std::optional<int> PickedConfigurationRow(double Y, int fixedRowHeight, int TopRow, int Rows);
