/*
 * Builds the log panel text; a long path is shortened to 3 + 3 + 48 = 54 characters.
 */
#include "modbusmaster/traffic/LogStatusText.h"

QString LogStatusText(bool logging, const QString &logPath)
{
    if (!logging)
        return QStringLiteral("Log Data Disabled ");
    const QString shown =
        logPath.size() > 50 ? logPath.left(3) + QStringLiteral("...") + logPath.right(48) : logPath;
    return QStringLiteral("Log Data Enabled   Log File:") + shown;
}
