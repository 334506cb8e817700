#include "modbusmaster/link/PortProbe.h"

#include "platform/DevicesHeldElsewhere.h"
#include "platform/PortMap.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"

#include <algorithm>

namespace
{

// Port operations fail quietly here: a failure only marks the port unavailable.
bool TryOpenAndClose(CommPort &port, int number)
{
    try {
        port.setPortNumber(number);
        port.setPortOpen(true);
        port.setPortOpen(false);
        return true;
    } catch (const CommPortError &) {
        return false;
    }
}

void CloseIfOpen(CommPort &port, int number)
{
    try {
        port.setPortNumber(number);
    } catch (const CommPortError &) {
        // An open port refuses a new number; it is closed below all the same.
    }
    try {
        if (port.PortOpen())
            port.setPortOpen(false);
    } catch (const CommPortError &) {
    }
}

} // namespace

PortAvailability PRO_Detecta_Puertos(CommPort &port)
{
    PortAvailability available{};
    const DevicesHeldElsewhere heldElsewhere;
    for (int n = 1; n <= LastPort; ++n)
        available[n] = TryOpenAndClose(port, n) && !heldElsewhere.Holds(DeviceForPort(n));
    for (int n = 1; n <= LastPort; ++n)
        CloseIfOpen(port, n);
    return available;
}

bool AnyPortAvailable(const PortAvailability &available)
{
    return std::any_of(available.begin() + 1, available.end(), [](bool open) { return open; });
}

int NamedPort(const QString &serLinkPort)
{
    // "Com " followed by the number; a number far outside the ports names none of them.
    const double named = TextToNumber(serLinkPort.mid(3));
    if (named < -0.5 || named > LastPort + 0.5)
        return 0;
    return ToInt16(named);
}

int ChoosePort(const QString &serLinkPort, const PortAvailability &available)
{
    const int named = NamedPort(serLinkPort);
    if (available[named])
        return named;
    for (int n = LastPort; n >= 1; --n)
        if (available[n])
            return n;
    return 0;
}
