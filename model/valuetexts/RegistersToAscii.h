#pragma once
#include "model/valuetexts/RegisterSource.h"
#include <QString>

// The text of registers First to Last: two characters per register, high byte first, each zero
// or out-of-range byte shown as NoCharacter, and a line end, "," or ";" as the blank a document
// saves it as (DocumentValueText). Empty when First > Last. A range longer than the largest
// register store the tool can size is cut to that length, so a bad range never loops for long.
QString FUN_Registers_To_Ascii(const RegisterSource &control, std::int32_t SlaveNumber, std::int32_t First,
                               std::int32_t Last, char NoCharacter = '-');
