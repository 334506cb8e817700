#pragma once
#include "modbusmaster/link/PortProbe.h"
#include "platform/CommPort.h"

// PRO_Scan_Ports, the settings dialog's probe on its own closed port: the ports PRO_Detecta_Puertos
// finds, and the port that the control has chosen (Puerto_Actual) always, since the control itself
// may hold it. Leaves no port open and reports nothing.
PortAvailability PRO_Scan_Ports(CommPort &comm3, int Puerto_Actual);
