#pragma once
#include <cstdint>

// The pointer over the two grids as their mouse events leave it. The main window owns it; the
// configuration grid and the width tip record the pointer, and a document's open and close stop the
// tracking until the next release over a block.
struct GridPointer {
    // The configuration grid does not record the pointer's position.
    bool MouseTrackOff = false;
    // The configuration grid ignores button releases.
    bool RowClickHeld = false;
    // The pointer's last position over a grid, twips.
    std::int16_t LastMouseX = 0;
    std::int16_t LastMouseY = 0;
};
