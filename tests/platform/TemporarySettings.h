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

    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};
