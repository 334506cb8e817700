#include "model/scanning/SharedEntries.h"
#include "model/scanning/TextScanning.h"

SharedEntries::SharedEntries(QStringView entries, qsizetype shared) : list(entries)
{
    qsizetype end = 0;
    for (qsizetype commas = 0; end < list.size() && commas < shared; ++end)
        commas += list[end] == u',' ? 1 : 0;
    characters = QString(end, Qt::Uninitialized);
    const char16_t *from = list.utf16();
    auto *to = reinterpret_cast<char16_t *>(characters.data());
    for (qsizetype i = 0; i < end; ++i)
        to[i] = from[i] == u',' ? u'\0' : from[i];
}

bool SharedEntries::Next(QString &entry)
{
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
