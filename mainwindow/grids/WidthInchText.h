#pragma once
#include <QString>

// A width in twips as the column-width tip shows it: inches with two decimals and a "." whatever
// the user's locale, 1440 twips giving "1.00 inch".
QString WidthInchText(int twips);
