/*
 * Splits a comma list into entries one by one. The first `shared` entries are cut from one copied
 * buffer, so they share a single allocation, and any later entry is copied on its own.
 */
#include "model/SharedEntries.h"
#include "model/FindChar.h"
#include <algorithm>

SharedEntries::SharedEntries(QStringView list, qsizetype shared) : list(list)
{
    qsizetype end = 0;
    for (qsizetype entry = 0; entry < shared && end < list.size(); ++entry) {
        const qsizetype comma = FindChar(list, u',', end);
        // Each pass moves end past one comma. For "a,b,c" with shared 2, end goes to 2 and then to
        // 4, and the buffer is "a\0b\0".
        end = comma < 0 ? list.size() : comma + 1;
    }
    characters = list.left(end).toString();
    // Each comma becomes a null character, so every shared piece is followed in the buffer by a
    // null character, as a QString's own data is.
    std::replace(characters.begin(), characters.end(), QChar(u','), QChar(u'\0'));
}

bool SharedEntries::Next(QString &entry)
{
    // After the last entry, position is size + 1, and Next returns false. An empty list still
    // yields one empty entry, and "a," yields "a" and then "".
    if (position > list.size())
        return false;
    qsizetype end = FindChar(list, u',', position);
    if (end < 0)
        end = list.size();
    if (end == position) {
        entry = QString();
    } else if (end <= characters.size()) {
        QString::DataPointer piece = characters.data_ptr();
        piece.ptr += position;
        piece.size = end - position;
        entry = QString(std::move(piece));
    } else {
        entry = list.mid(position, end - position).toString();
    }
    position = end + 1;
    return true;
}
