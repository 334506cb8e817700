#pragma once
#include "platform/CommPort.h"
#include <QString>
#include <array>

// The ports the control knows are numbered 1 to LastPort.
inline constexpr int LastPort = 16;

// Puertos_Disponibles: element n is true when port n is available; element 0 is never set.
using PortAvailability = std::array<bool, LastPort + 1>;

// Opens and closes ports 1 to 16 on the given (closed) port in turn; a port that fails to open, or
// that another program holds open (for a pseudo-terminal only the open counts), is unavailable.
// Leaves no port open and reports nothing.
PortAvailability PRO_Detecta_Puertos(CommPort &port);

// Hay_Puertos.
bool AnyPortAvailable(const PortAvailability &available);

// The port a "Port" text names ("Com 5" -> 5); 0 when it names none of ports 1 to LastPort.
int NamedPort(const QString &serLinkPort);

// The port choice rule: the port named by a "Port" text ("Com 5" -> 5) when it is available, else
// the HIGHEST available port, else 0.
int ChoosePort(const QString &serLinkPort, const PortAvailability &available);
