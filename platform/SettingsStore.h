#pragma once
#include "platform/SettingsSaveFailure.h"

#include <QString>

#include <optional>

// The per-user settings store: string values by application, section and key. Application "X"
// lives in $XDG_CONFIG_HOME/X/X.ini (a section is an INI group). Tests point the root folder at a
// temporary folder with SetRoot so they never touch the real user's files.
namespace SettingsStore
{

QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
// Each change leaves the file either whole with it or as it was; a change that could not be made is
// logged and returned, for the callers whose user chose the setting to tell.
std::optional<SettingsSaveFailure> SaveSetting(const QString &application, const QString &section,
                                               const QString &key, const QString &value);
// An empty key deletes the whole section.
std::optional<SettingsSaveFailure> DeleteSetting(const QString &application, const QString &section,
                                                 const QString &key = QString());

// The folder that holds one folder per application; defaults to $XDG_CONFIG_HOME (or ~/.config).
QString Root();
void SetRoot(const QString &folder);

} // namespace SettingsStore
