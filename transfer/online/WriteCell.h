#pragma once
#include "values/grid/SettingsGridView.h"

#include <cstdint>

// The cell of a live write in the settings grid: grid cell (Row, Col) of block Field. The grid holds
// it only while it shows that block.
struct WriteCell {
    SettingsGridView &grid;
    std::int16_t Field;
    std::int32_t Row;
    std::int32_t Col;

    // The grid shows the block, with the cell.
    bool Shown() const;
    // The cell takes the colours of the kind while it is shown.
    void Colour(CellColour kind) const;
};
