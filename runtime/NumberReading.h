#pragma once
#include <QString>

// Three fixed readings of a text as a number. They never follow the user's locale: "." is the
// only decimal point and there is no thousands separator, so "1,000" is not a number.

// True when the whole text, blanks around it allowed, is a number: sign, digits with one ".",
// optional exponent. False for the empty text and for any other character.
bool IsNumberText(const QString &text);

// The decimal number at the start of the text (after leading blanks); reading stops at the first
// other character, so "1 2" gives 1. A text without one gives 0.
double LeadingNumber(const QString &text);

// The value of a whole text that IsNumberText accepted; 0 for anything else.
double FullValue(const QString &text);
