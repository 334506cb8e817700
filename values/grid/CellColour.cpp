/*
 * Gives each CellColour kind its background and text colours, taken from the document's colour
 * names through FUN_Color_From_Name.
 */
#include "values/grid/CellColour.h"
#include "model/valuetexts/ColorFromName.h"

namespace
{

CellColours FromNames(const QString &background, const QString &text)
{
    return {static_cast<std::uint32_t>(FUN_Color_From_Name(background)),
            static_cast<std::uint32_t>(FUN_Color_From_Name(text))};
}

} // namespace

CellColours ColoursOf(const Declara_Quorvex &Declara, CellColour kind)
{
    switch (kind) {
    case CellColour::Normal:
        return FromNames(Declara.BCKGRND_NORMAL, Declara.TXT_NORMAL);
    case CellColour::Modifiable:
        return FromNames(Declara.BCKGRND_MODIFIABLEVALUES, Declara.TXT_MODIFIABLEVALUES);
    case CellColour::Writing:
        return FromNames(Declara.BCKGRND_WRITTINGCOMM, Declara.TXT_WRITTINGCOMM);
    case CellColour::WriteFailed:
        // WriteFailed, and any value outside the enum, falls through to the colours for a failed
        // write.
        break;
    }
    return FromNames(Declara.BCKGRND_ERRORWRITTINGCOMM, Declara.TXT_ERRORWRITTINGCOMM);
}
