/*
 * Detects the ports, then marks the current port available and marks any other detected port
 * unavailable when its device is held elsewhere.
 */
#include "modbusmaster/DialogPortProbe.h"

#include "modbusmaster/DevicesHeldElsewhere.h"
#include "platform/PortMap.h"

PortAvailability PRO_Scan_Ports(CommPort &comm3, int Puerto_Actual)
{
    PortAvailability available = PRO_Detecta_Puertos(comm3);
    const DevicesHeldElsewhere heldElsewhere;
    // Index 0 keeps its detected value.
    for (int n = 1; n < static_cast<int>(available.size()); ++n) {
        if (n == Puerto_Actual)
            available[n] = true;
        else if (available[n] && heldElsewhere.Holds(DeviceForPort(n)))
            available[n] = false;
    }
    return available;
}
