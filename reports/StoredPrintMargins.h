#pragma once
#include "reports/PrintMargins.h"

// The print margins in the settings store ("Settings", "PrintLeftMargin" and the three others).
// Each is written with "." as decimal point whatever the user's locale, so that it reads back as
// it was: "720.5" is 720.5. A missing key reads as 1440, a text that does not start with a number
// as 0.
PrintMargins LoadPrintMargins();
void SavePrintMargins(const PrintMargins &margins);
