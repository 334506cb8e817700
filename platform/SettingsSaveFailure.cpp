/*
 * Formats a save failure as one sentence for a user or log.
 */
#include "platform/SettingsSaveFailure.h"

QString SettingsSaveFailure::Text(const QString &what) const
{
    return QStringLiteral("%1 could not be saved in %2: %3.").arg(what, file, reason);
}
