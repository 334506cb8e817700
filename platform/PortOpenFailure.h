#pragma once
#include <QString>

// What a user reads when a serial device does not open: "<device>: <the system's reason>", and when
// the system refused permission a second line with the usual remedy, membership of the group that
// owns the device (`owningGroup`; empty when unknown).
QString PortOpenFailureText(const QString &device, const QString &reason, bool permissionRefused,
                            const QString &owningGroup);

// Whether this process lacks the permission to read and write the device at `path`.
bool PermissionRefused(const QString &path);
