/*
 * Saves through QSaveFile, which writes a temporary file and replaces the target only on commit.
 * Returns an empty text on success, otherwise an error text.
 */
#include "model/SaveWholeFile.h"
#include <QSaveFile>

QString SaveWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // The checks run in order and stop at the first failure. A short write never reaches commit.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return QString();
    // Some failures leave errorString empty, so a fixed message stands in for it.
    return file.errorString().isEmpty() ? QStringLiteral("The file could not be written")
                                        : file.errorString();
}
