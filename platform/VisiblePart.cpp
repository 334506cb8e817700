/*
 * Cuts after one UTF-16 unit per pixel: with 3 pixels and a high surrogate third, 4 units stay.
 */
#include "platform/VisiblePart.h"

#include <algorithm>

QString VisiblePart(const QString &text, int pixels)
{
    qsizetype length = std::max(pixels, 0);
    if (length >= text.size())
        return text;
    if (length > 0 && text[length - 1].isHighSurrogate())
        ++length;
    return text.left(length);
}
