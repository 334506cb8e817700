/*
 * Resolves a path the way a case-insensitive file system would. An exact file wins. Otherwise the
 * folder's files, hidden and system ones included, are compared by name ignoring case.
 */
#include "model/files/CaseInsensitivePath.h"
#include <QDir>
#include <QFileInfo>

QString FindFileIgnoringCase(const QString &path)
{
    const QFileInfo exact(path);
    if (exact.isFile())
        return path;
    const QDir folder = exact.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.compare(exact.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QString();
}
