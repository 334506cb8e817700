/*
 * Decides whether a name may be opened and hands the allowed ones to the Shell. A string with a
 * scheme must be a valid http, https or mailto link. A plain name must resolve, after cleaning, to
 * a path strictly inside the program folder, and relative folders are taken from the current
 * directory.
 */
#include "mainwindow/help/RunShellExecute.h"

#include "mainwindow/help/Shell.h"

#include <QDir>

namespace
{

bool IsOpenableLink(const QUrl &link)
{
    const QString scheme = link.scheme();
    return link.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto");
}

// The path made plain ("a/../b" is "b"), so that a name cannot climb out of the folder.
QString PlainPath(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

bool IsInside(const QString &path, const QString &folder)
{
    const QString plainFolder = PlainPath(folder);
    // The added slash keeps a sibling such as "/opt/app2" from matching the folder "/opt/app", and
    // it rejects the folder itself.
    return path.startsWith(plainFolder + QLatin1Char('/'));
}

} // namespace

bool RunShellExecute(Shell &shell, const QString &File, const QString &Directory,
                     const QString &programFolder)
{
    const QUrl link(File, QUrl::StrictMode);
    if (!link.scheme().isEmpty()) {
        if (!IsOpenableLink(link))
            return false;
        shell.Open(link);
        return true;
    }
    const QString path = PlainPath(QDir(Directory).filePath(File));
    if (!IsInside(path, programFolder))
        return false;
    shell.Open(QUrl::fromLocalFile(path));
    return true;
}
