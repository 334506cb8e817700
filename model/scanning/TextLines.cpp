/*
 * Next scans from the saved position to the next CR or LF and returns the text before it as a
 * view. It then steps past that ending, taking CR LF as a single ending.
 */
#include "model/scanning/TextLines.h"

bool TextLines::Next(QStringView &line)
{
    const qsizetype size = text.size();
    if (position >= size)
        return false;
    const QChar *characters = text.data();
    qsizetype end = position;
    while (end < size && characters[end] != QLatin1Char('\r') && characters[end] != QLatin1Char('\n'))
        ++end;
    line = text.mid(position, end - position);
    position = end;
    // After a last line with no ending, position is already at the end of the text.
    if (position < size) {
        const QChar ending = characters[position++];
        if (ending == QLatin1Char('\r') && position < size && characters[position] == QLatin1Char('\n'))
            ++position;
    }
    return true;
}
