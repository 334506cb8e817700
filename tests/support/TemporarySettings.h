#pragma once
#include "platform/SettingsStore.h"

#include <QTemporaryDir>

// Points the settings store at a fresh folder for the life of a test, so tests never see the real
// user's settings or each other's.
class TemporarySettings
{
public:
    TemporarySettings() { SettingsStore::SetRoot(folder_.path()); }
    ~TemporarySettings() { SettingsStore::SetRoot(QString()); }
    TemporarySettings(const TemporarySettings &) = delete;
    TemporarySettings &operator=(const TemporarySettings &) = delete;

    bool IsValid() const { return folder_.isValid(); }
    QString Path() const { return folder_.path(); }
    QString FilePath(const QString &name) const { return folder_.filePath(name); }

    // Port n names `device` through the control's Ports/Com<n> setting.
    static void MapPort(int port, const QString &device)
    {
        SettingsStore::SaveSetting(QStringLiteral("Varbex"), QStringLiteral("Ports"),
                                   QStringLiteral("Com%1").arg(port), device);
    }

    // Ports first to 16 name a device that does not exist, so a probe finds only the ports a test maps.
    void UnmapPorts(int first) const
    {
        for (int port = first; port <= 16; ++port)
            MapPort(port, FilePath(QStringLiteral("absent")));
    }

private:
    QTemporaryDir folder_;
};
