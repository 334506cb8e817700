/*
 * Looks up the device path for a port number in the platform port map and builds a one-line
 * description of it.
 */
#include "modbusmaster/link/PortDeviceText.h"

#include "platform/PortMap.h"

#include <QFileInfo>

QString PortDeviceText(int port)
{
    const QString device = DeviceForPort(port);
    // The existence check runs on every call, so the text follows a device that appears or goes
    // away.
    if (device.isEmpty())
        return {};
    return QStringLiteral("Com %1 opens %2 (%3)")
        .arg(port)
        .arg(device, QFileInfo::exists(device) ? QStringLiteral("present") : QStringLiteral("not present"));
}
