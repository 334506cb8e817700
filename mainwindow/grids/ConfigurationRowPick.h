#pragma once
#include <optional>

// The block that a left-button release picks in the configuration grid, from the grid row under
// the release point (-1 for a point below the last row): the header row picks nothing, a point
// below the last row the last block. Rows of any height count, so the pick stays right at every
// font size and scroll position.
std::optional<int> PickedConfigurationRow(int rowUnderPointer, int Rows);
