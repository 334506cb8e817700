/*
 * Matches the model's Controller text exactly against the three K7290 sizes.
 */
#include "transfer/download/K7290Hardware.h"

bool IsK7290(const QString &Controller)
{
    return Controller == QLatin1String("K7290-16") || Controller == QLatin1String("K7290-32") ||
           Controller == QLatin1String("K7290-64");
}
