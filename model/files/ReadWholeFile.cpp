#include "model/files/ReadWholeFile.h"
#include "model/reading/ReaderLimits.h"
#include <QFile>
#include <QFileInfo>

QString ReadWholeFile(const QString &path, QByteArray &bytes)
{
    // A device or a pipe has no size to check, may never end (/dev/zero) and may block the open.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return QStringLiteral("The file is not a regular file (a device, pipe or socket)");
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
