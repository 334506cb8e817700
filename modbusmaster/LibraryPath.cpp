/*
 * Finds the absolute path of the binary holding this function through dladdr, or an empty text
 * when the lookup fails.
 */
#include "modbusmaster/LibraryPath.h"
#include <QFileInfo>
#include <dlfcn.h>

QString LibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&LibraryPath), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}
