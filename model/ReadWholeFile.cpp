/*
 * Reads a whole file into bytes. A file larger than MaxFileBytes is refused once it is open and
 * before any byte is read. Returns an empty text on success, otherwise an error text.
 */
#include "model/ReadWholeFile.h"
#include "model/ReaderLimits.h"
#include <QFile>

QString ReadWholeFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() > MaxFileBytes)
        return QStringLiteral("The file is larger than %1 MiB").arg(MaxFileBytes / (1024 * 1024));
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return QString();
}
