#pragma once
#include "model/scanning/TextScanning.h"
#include <QString>
#include <QStringView>

// Walks the entries of a comma list as texts, the first `shared` of them sharing one copy of their
// characters: the many short entries of a row (its addresses) then take one allocation instead of
// one each. Each is a QString like any other: changing one copies it first, and the copy of the
// characters lives as long as one of them. "a,,b" gives "a", "" and "b"; an empty list one empty
// entry.
class SharedEntries
{
public:
    SharedEntries(QStringView commaList, qsizetype shared);
    // The next entry, false after the last.
    bool Next(QString &entry);

private:
    QStringView list;
    // The shared entries with a '\0' in place of each comma: it ends each entry's characters, as
    // a QString's characters must end.
    QString characters;
    CommaEntries entries;
};
