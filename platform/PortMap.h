#pragma once
#include <QString>

// Port numbers 1 to 16 name devices through the setting Ports/Com<n> of application "Varbex";
// without it: 1-4 /dev/ttyS0-3, 5-12 /dev/ttyUSB0-7, 13-16 /dev/ttyACM0-3. Any other number
// names nothing (empty text).
QString DeviceForPort(int portNumber);
