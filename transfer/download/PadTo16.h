#pragma once
#include <QString>

// A text value filled with blanks to 16 characters, the width a K7290 controller gives each text
// of a pair. The caller's text is padded too; 16 characters or more are left as they are.
QString FUN_Pad_To_16(QString &s);
