#pragma once
#include "platform/SettingsSaveFailure.h"

#include <optional>

#include "reports/pagesetup/PrintMargins.h"

// The print margins in the settings store ("Settings", "PrintLeftMargin" and the three others).
// Each is written as the shortest text that reads back as the same value, with "." as decimal point
// whatever the user's locale: 720.5 as "720.5", 1417.3228 as "1417.3228". A missing key reads as
// 1440, a text that does not start with a number as 0.
PrintMargins LoadPrintMargins();
// The first margin that could not be saved stops it.
std::optional<SettingsSaveFailure> SavePrintMargins(const PrintMargins &margins);
