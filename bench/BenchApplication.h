#pragma once
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QTemporaryDir>

// Offscreen unless the caller asks for a display.
struct OffscreenByDefault {
    OffscreenByDefault()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

// What a bench of the control runs in: a widgets application (the control loads its hidden
// monitor window) and a settings store of its own, so the user's settings are never touched.
class BenchApplication : private OffscreenByDefault
{
public:
    BenchApplication(int &argc, char **argv) : application_(argc, argv)
    {
        SettingsStore::SetRoot(settings_.path());
    }
    ~BenchApplication() { SettingsStore::SetRoot(QString()); }
    BenchApplication(const BenchApplication &) = delete;
    BenchApplication &operator=(const BenchApplication &) = delete;

    QString SettingsPath() const { return settings_.path(); }

private:
    QApplication application_;
    QTemporaryDir settings_;
};
