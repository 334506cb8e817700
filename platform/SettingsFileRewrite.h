#pragma once
#include "platform/SettingsSaveFailure.h"

#include <QString>

#include <functional>
#include <optional>

class QSettings;

// Applies `change` to the INI file at `path` so that the file is either whole with the change or
// as it was: the settings reader reports success for a file that the system cut short (a file-size
// limit, a full disk), so the change is written to a file beside it, read back through a name of
// its own, and only a whole file takes the place of the old one.
std::optional<SettingsSaveFailure> RewriteSettingsFile(const QString &path,
                                                       const std::function<void(QSettings &)> &change);
