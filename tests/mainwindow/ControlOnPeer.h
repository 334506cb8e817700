#pragma once
#include "ModbusPeer.h"

#include "platform/SettingsStore.h"
#include "tests/support/TemporarySettings.h"

#include <utility>

// Settings that put a control created after them on the serial test peer: port 1 names the peer and
// no other port names a device, with timings short enough for tests.
inline void PutControlOnPeer(const TemporarySettings &settings, const ModbusPeer &peer, int retries)
{
    TemporarySettings::MapPort(1, QString::fromStdString(peer.MasterDevice()));
    settings.UnmapPorts(2);
    for (const auto &[key, value] : {std::pair{"Delay", 50}, {"Time Out", 200}, {"Retries", retries}})
        SettingsStore::SaveSetting(QStringLiteral("Varbex"), QStringLiteral("SerLink"),
                                   QString::fromLatin1(key), QString::number(value));
}
