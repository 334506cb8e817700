#pragma once
#include <QString>

// Whether the control may open a device again by itself after it vanished: a real device or a
// link (as socat makes them) comes back at its path; a pseudo-terminal named by its number does
// not, as that number goes to the next terminal made anywhere.
bool IsReopenableDevice(const QString &device);
