/*
 * Saves the pointer's coordinates into GridPointer's 16-bit fields, clamping each one to the int16
 * range first.
 */
#include "mainwindow/grids/PointerPosition.h"

#include "runtime/WholeNumber.h"

#include <algorithm>
#include <limits>

namespace
{

std::int16_t Held16(double twips)
{
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    // So 40000 twips is held as 32767 before ToInt16 converts it.
    return ToInt16(std::clamp(twips, lowest, highest));
}

} // namespace

void RecordPointerPosition(GridPointer &pointer, double X, double Y)
{
    pointer.LastMouseX = Held16(X);
    pointer.LastMouseY = Held16(Y);
}
