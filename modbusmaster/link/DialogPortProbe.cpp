/*
 * Runs the shared port detection, then marks the control's current port available whenever it lies
 * within 1 to LastPort.
 */
#include "modbusmaster/link/DialogPortProbe.h"

PortAvailability PRO_Scan_Ports(CommPort &comm3, int Puerto_Actual)
{
    PortAvailability available = PRO_Detecta_Puertos(comm3);
    // A port of 0 or beyond LastPort would index outside the array, so it leaves the detected
    // result as it is.
    if (Puerto_Actual >= 1 && Puerto_Actual <= LastPort)
        available[Puerto_Actual] = true;
    return available;
}
