#pragma once
#include "model/records/Declara_Quorvex.h"
#include <cstdint>

// The colours a settings-grid cell takes: its column's own (Normal, Modifiable), and those of a live
// write of its value (Writing, WriteFailed).
enum class CellColour { Normal, Modifiable, Writing, WriteFailed };

// A cell's colours as the grid takes them.
struct CellColours {
    std::uint32_t background;
    std::uint32_t text;
};

// The colours of the kind, from the document's colour names.
CellColours ColoursOf(const Declara_Quorvex &Declara, CellColour kind);
