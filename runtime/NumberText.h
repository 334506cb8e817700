#pragma once
#include <QString>

// Decimal text of a number in its shortest form, up to 15 significant digits, no leading blank:
// 5 -> "5", -2.5 -> "-2.5", 0.1 -> "0.1".
QString PlainNumberText(double number);

// The classic number text: PlainNumberText with one leading blank when the number is not
// negative (" 5", "-5").
QString NumberText(double number);
