/*
 * Pads the caller's string in place, then returns a copy.
 */
#include "transfer/download/PadTo16.h"

QString FUN_Pad_To_16(QString &s)
{
    if (s.size() < 16)
        s += QString(16 - s.size(), QLatin1Char(' '));
    return s;
}
