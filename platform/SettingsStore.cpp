#include "platform/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QtGlobal>

namespace SettingsStore
{

namespace
{

QString &RootOverride()
{
    static QString folder;
    return folder;
}

QString IniPath(const QString &application)
{
    return Root() + QLatin1Char('/') + application + QLatin1Char('/') + application + QStringLiteral(".ini");
}

QString SectionKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    const QSettings settings(IniPath(application), QSettings::IniFormat);
    const QVariant value = settings.value(SectionKey(section, key));
    if (!value.isValid())
        return defaultValue;
    // A hand-edited file may hold an unquoted "9600,n,8,1", which the INI reader splits into a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void SaveSetting(const QString &application, const QString &section, const QString &key, const QString &value)
{
    QSettings settings(IniPath(application), QSettings::IniFormat);
    settings.setValue(SectionKey(section, key), value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("Setting %s/%s of %s could not be saved to %s", qPrintable(section), qPrintable(key),
                 qPrintable(application), qPrintable(settings.fileName()));
}

void DeleteSetting(const QString &application, const QString &section, const QString &key)
{
    QSettings settings(IniPath(application), QSettings::IniFormat);
    settings.remove(key.isEmpty() ? section : SectionKey(section, key));
    settings.sync();
}

QString Root()
{
    if (!RootOverride().isEmpty())
        return RootOverride();
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // XDG says a relative XDG_CONFIG_HOME is to be ignored.
    if (QDir::isAbsolutePath(configHome))
        return configHome;
    return QDir::homePath() + QStringLiteral("/.config");
}

void SetRoot(const QString &folder)
{
    RootOverride() = folder;
}

} // namespace SettingsStore
