/*
 * CountWithWrap compares before adding, so 10,000,000 becomes 0 and an increment can never
 * overflow.
 */
#include "modbusmaster/traffic/TrafficCounters.h"

#include <limits>

std::int32_t CountWithWrap(std::int32_t counter)
{
    return counter >= CounterWrapLimit ? 0 : counter + 1;
}

void TrafficCounters::CountCrcError()
{
    if (Errores_CRC < std::numeric_limits<std::int32_t>::max())
        ++Errores_CRC;
}
