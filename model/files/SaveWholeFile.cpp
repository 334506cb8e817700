#include "model/files/SaveWholeFile.h"
#include <QSaveFile>

namespace
{

QString Reason(const QSaveFile &file)
{
    const QString error = file.errorString();
    return error.isEmpty() || error == QLatin1String("Unknown error")
               ? QStringLiteral("The file could not be written completely")
               : error;
}

} // namespace

QString SaveWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Reason(file);
    // A disk that takes only part of a write (full, or over a size limit) is not reported by every
    // write, and commit would then replace the old file with a short one: check that all went out.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const QString error = Reason(file);
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return Reason(file);
    return QString();
}
