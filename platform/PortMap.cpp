/*
 * Maps a port number to a device path, preferring a configured setting and otherwise counting into
 * one of three device families.
 */
#include "platform/PortMap.h"

#include "platform/SettingsStore.h"

QString DeviceForPort(int portNumber)
{
    if (portNumber < 1 || portNumber > 16)
        return {};
    const QString configured = SettingsStore::GetSetting(QStringLiteral("Varbex"), QStringLiteral("Ports"),
                                                         QStringLiteral("Com%1").arg(portNumber))
                                   .trimmed();
    // Because the setting is trimmed first, one holding only spaces counts as unset.
    if (!configured.isEmpty())
        return configured;
    if (portNumber <= 4)
        return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
    // Unconfigured, port 6 falls past 4 into this range and yields /dev/ttyUSB1.
    if (portNumber <= 12)
        return QStringLiteral("/dev/ttyUSB%1").arg(portNumber - 5);
    return QStringLiteral("/dev/ttyACM%1").arg(portNumber - 13);
}
