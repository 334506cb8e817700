#pragma once
#include <QStringView>
#include <algorithm>

// The position of the first c in text from the position from on, or -1. A plain scan: the reader
// searches short pieces (keys, values, comma entries), where QStringView::indexOf spends more on
// setting out than on searching.
inline qsizetype FindChar(QStringView text, char16_t c, qsizetype from = 0)
{
    const char16_t *begin = text.utf16();
    const char16_t *end = begin + text.size();
    const char16_t *found = std::find(begin + from, end, c);
    return found == end ? -1 : found - begin;
}
