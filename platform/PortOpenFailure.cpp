#include "platform/PortOpenFailure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString PortOpenFailureText(const QString &device, const QString &reason, bool permissionRefused,
                            const QString &owningGroup)
{
    QString text = QStringLiteral("%1: %2").arg(device, reason);
    if (!permissionRefused)
        return text;
    // On Linux serial devices belong to a group (dialout on Debian); its members may open them.
    const QString group = owningGroup.isEmpty() ? QStringLiteral("dialout") : owningGroup;
    return text +
           QStringLiteral("\r\nMembers of the group %1, which owns the device, may open it: add your user "
                          "to it (sudo usermod -aG %1 $USER), then log out and in again.")
               .arg(group);
}

bool PermissionRefused(const QString &path)
{
    // The effective user is the one an open is checked against.
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK | W_OK, AT_EACCESS) != 0 &&
           errno == EACCES;
}
