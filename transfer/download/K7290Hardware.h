#pragma once
#include <QString>

// True for the model's Controller of K7290 hardware, which takes numeric values, byte halves and
// texts as whole download ranges.
bool IsK7290(const QString &Controller);
