#pragma once
#include <QString>

// The number at the start of a text, read the classic way: blanks, tabs and line feeds are skipped
// wherever they stand, an optional sign, digits with at most one "." (a comma ends the number), an
// optional exponent, "&H" / "&O" for hexadecimal / octal. Reading stops at the first character that
// cannot continue the number; no number gives 0. "12abc" -> 12, "1 2" -> 12, "2:30" -> 2.
double TextToNumber(const QString &text);
