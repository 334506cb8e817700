/*
 * Replaces each CR, LF, comma and semicolon with a space, so the length stays the same.
 */
#include "model/writing/DocumentValueText.h"

QString DocumentValueText(QString value)
{
    for (const char separator : {'\r', '\n', ',', ';'})
        value.replace(QLatin1Char(separator), QLatin1Char(' '));
    return value;
}
