#pragma once
#include <QString>

// A setting that could not be kept: the settings file and the system's reason.
struct SettingsSaveFailure {
    QString file;
    QString reason;

    // "<what> could not be saved in <file>: <reason>."
    QString Text(const QString &what) const;
};
