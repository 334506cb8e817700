#pragma once
#include "platform/SettingsSaveFailure.h"

#include <optional>

// The tool's one font size for both grids and the report previews is chosen from seven nominal
// sizes, 8 to 11 points in steps of 0.5, and stored as the index of the nominal size.

constexpr int LastFontSizeIndex = 6;

// The point size shown for a nominal size: 8 -> 7.5, 8.5 -> 8.25, ... 11 -> 12; 0 for any other.
double RealFontSize(double Size);

// The nominal size of a list index, 0 to 6.
double NominalFontSize(int index);

// The stored index (application "Quorvex", "Settings"/"FontSize"): the number at the start of the
// text to the nearest whole number, "1" when missing, 0 when the text holds no number. The index is
// kept within 0 to 6, so no stored text gives a size of 0.
int StoredFontSizeIndex();
std::optional<SettingsSaveFailure> StoreFontSizeIndex(int index);
