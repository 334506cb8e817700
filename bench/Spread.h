#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

// The least and the median of a bench's repeated figures.
struct Spread {
    double min;
    double median;
};

inline Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median};
}
