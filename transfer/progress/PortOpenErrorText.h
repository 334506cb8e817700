#pragma once
#include <QString>
#include <exception>

// "Error opening communication port", then the control's reason below it (the device and the
// system's reason, and for a permission refused the remedy).
QString PortOpenErrorText(const std::exception &failure);
