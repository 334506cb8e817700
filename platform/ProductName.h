#pragma once
#include <QString>

// The product's name as its windows, boxes, reports and per-user settings show it.
inline const QString ProductName = QStringLiteral("Quorvex");
