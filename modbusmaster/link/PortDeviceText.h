#pragma once
#include <QString>

// What a port number opens, for the user who knows the device and not the number:
// "Com 5 opens /dev/ttyUSB0 (present)", or "(not present)" when no such device exists now.
// Empty for a number that names no device.
QString PortDeviceText(int port);
