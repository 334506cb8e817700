#pragma once
#include <QString>
#include <cstdint>

class FlexGrid;

// The cell of a live write in the settings grid FLX_Settings: grid cell (Row, Col) of block Field.
// The grid holds it only while FLX_Configuration's current row is that block.
struct WriteCell {
    FlexGrid &FLX_Settings;
    const FlexGrid &FLX_Configuration;
    std::int16_t Field;
    std::int32_t Row;
    std::int32_t Col;

    // The grid shows the block, with the cell.
    bool Shown() const;
    // The cell takes the colours of the colour names while it is shown; the grid's current cell and
    // selection stay where they stood.
    void Colour(const QString &background, const QString &text) const;
};
