/*
 * Copies a comma list's leading entries once, with each comma turned into '\0', and then hands out
 * entries as QStrings that point into that copy and share its reference count. Next walks
 * CommaEntries over the original list and finds each piece at the same offset in the copy. Empty
 * entries, and entries past the shared part, are made separately.
 */
#include "model/scanning/SharedEntries.h"

SharedEntries::SharedEntries(QStringView commaList, qsizetype shared) : list(commaList), entries(commaList)
{
    // The shared entries end after their last comma, or with the list.
    qsizetype end = 0;
    // Each pass moves end past one more comma: with shared 2 over "a,b,c", end stops at 2 and then
    // at 4, so the copy is "a\0b\0".
    for (qsizetype commas = 0; commas < shared && end < list.size(); ++commas) {
        const qsizetype comma = FindChar(list, u',', end);
        end = comma < 0 ? list.size() : comma + 1;
    }
    characters = QString(end, Qt::Uninitialized);
    const char16_t *from = list.utf16();
    auto *to = reinterpret_cast<char16_t *>(characters.data());
    for (qsizetype i = 0; i < end; ++i)
        to[i] = from[i] == u',' ? u'\0' : from[i];
}

bool SharedEntries::Next(QString &entry)
{
    QStringView piece;
    if (!entries.Next(piece))
        return false;
    const qsizetype start = piece.data() - list.data();
    if (piece.isEmpty()) {
        entry = QString();
    } else if (start + piece.size() <= characters.size()) {
        // The offset pointer keeps the whole copy alive for as long as this entry lives, and the
        // '\0' written in place of the comma ends its characters.
        QString::DataPointer shared = characters.data_ptr();
        shared.ptr += start;
        shared.size = piece.size();
        entry = QString(std::move(shared));
    } else {
        entry = piece.toString();
    }
    return true;
}
