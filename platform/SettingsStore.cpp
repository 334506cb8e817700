/*
 * Reads and writes per-application INI settings under one root folder, one file per application
 * inside a folder of the same name. Reads open the file directly. Saves and deletions go through
 * RewriteSettingsFile, so a cut-short file never replaces the old one, and any failure is logged
 * before it is returned. SetRoot overrides the root folder until it is set back to empty.
 */
#include "platform/SettingsStore.h"
#include "platform/SettingsFileRewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QtGlobal>

namespace SettingsStore
{

namespace
{

QString &RootOverride()
{
    // An empty value means no override; the function-local static holds one value for the whole
    // process.
    static QString folder;
    return folder;
}

QString IniPath(const QString &application)
{
    // With root /home/u/.config and application Varbex, this gives
    // /home/u/.config/Varbex/Varbex.ini.
    return Root() + QLatin1Char('/') + application + QLatin1Char('/') + application + QStringLiteral(".ini");
}

QString SectionKey(const QString &section, const QString &key)
{
    // QSettings reads "section/key" as the key inside the INI group named section.
    return section + QLatin1Char('/') + key;
}

// A failure is logged for every setting, also for those the tool keeps for itself.
std::optional<SettingsSaveFailure> Logged(const std::optional<SettingsSaveFailure> &failure,
                                          const QString &section, const QString &key)
{
    if (failure)
        qWarning("%s", qPrintable(failure->Text(QStringLiteral("Setting %1/%2").arg(section, key))));
    return failure;
}

} // namespace

QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    const QSettings settings(IniPath(application), QSettings::IniFormat);
    const QVariant value = settings.value(SectionKey(section, key));
    // An absent key, or a missing file, gives the caller's default.
    if (!value.isValid())
        return defaultValue;
    // A hand-edited file may hold an unquoted "9600,n,8,1", which the INI reader splits into a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

std::optional<SettingsSaveFailure> SaveSetting(const QString &application, const QString &section,
                                               const QString &key, const QString &value)
{
    return Logged(
        RewriteSettingsFile(IniPath(application),
                            [&](QSettings &settings) { settings.setValue(SectionKey(section, key), value); }),
        section, key);
}

std::optional<SettingsSaveFailure> DeleteSetting(const QString &application, const QString &section,
                                                 const QString &key)
{
    // Nothing to delete leaves no file behind.
    if (!QFileInfo::exists(IniPath(application)))
        return std::nullopt;
    return Logged(RewriteSettingsFile(IniPath(application),
                                      [&](QSettings &settings) {
                                          // An empty key removes the whole section, all its keys
                                          // with it.
                                          settings.remove(key.isEmpty() ? section : SectionKey(section, key));
                                      }),
                  section, key);
}

QString Root()
{
    // An override set through SetRoot wins over the environment and the home folder.
    if (!RootOverride().isEmpty())
        return RootOverride();
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // XDG says a relative XDG_CONFIG_HOME is to be ignored.
    if (QDir::isAbsolutePath(configHome))
        return configHome;
    // This fallback is used when XDG_CONFIG_HOME is unset, empty or relative.
    return QDir::homePath() + QStringLiteral("/.config");
}

void SetRoot(const QString &folder)
{
    RootOverride() = folder;
}

} // namespace SettingsStore
