/*
 * Classifies a device path by pattern: only a numbered pseudo-terminal counts as not reopenable.
 */
#include "modbusmaster/link/ReopenableDevice.h"

#include <QDir>
#include <QRegularExpression>

bool IsReopenableDevice(const QString &device)
{
    static const QRegularExpression pseudoTerminalByNumber(QStringLiteral("^/dev/pts/[0-9]+$"));
    // cleanPath makes "/dev//pts/3" and "/dev/pts/../pts/3" match like "/dev/pts/3".
    return !pseudoTerminalByNumber.match(QDir::cleanPath(device)).hasMatch();
}
