/*
 * Looks up a trimmed name, in any letter case, in a fixed colour table and packs its red, green
 * and blue into one number.
 */
#include "model/valuetexts/ColorFromName.h"
#include "model/scanning/Blanks.h"
#include <array>

namespace
{

struct NamedColour {
    const char *name;
    int red, green, blue;
};

constexpr std::array<NamedColour, 9> Colours{{
    {"BLACK", 64, 64, 64},
    {"WHITE", 255, 255, 255},
    {"YELLOW", 255, 255, 192},
    {"BLUE", 0, 0, 192},
    {"GREEN", 128, 255, 128},
    {"RED", 255, 0, 0},
    {"ORANGE", 255, 192, 128},
    {"PURPLE", 255, 128, 255},
    {"0", 255, 255, 255},
}};

} // namespace

std::int32_t FUN_Color_From_Name(const QString &Name)
{
    const QStringView wanted = TrimBlanks(QStringView(Name));
    for (const NamedColour &colour : Colours) {
        // The first match wins. "0" is listed, so it gives white: 255 + 256 x 255 + 65536 x 255 =
        // 16777215.
        if (SameText(wanted, QLatin1String(colour.name)))
            return colour.red + 256 * colour.green + 65536 * colour.blue;
    }
    return 0;
}
