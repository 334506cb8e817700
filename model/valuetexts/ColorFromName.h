#pragma once
#include <QString>
#include <cstdint>

// Colour name to colour value (red + 256 x green + 65536 x blue). The name is upper-cased and
// trimmed of blanks; "BLACK" is a dark grey, and any unknown name, the empty one too, is 0.
std::int32_t FUN_Color_From_Name(const QString &Name);
