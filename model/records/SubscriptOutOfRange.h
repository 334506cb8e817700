#pragma once
#include <QString>
#include <stdexcept>

// Raised by every indexed access of the model that falls outside its array, and by sizing an
// array with an upper bound below its lower one (a negative size). Readers turn it into the end
// of the reading; nothing ever reads or writes past an array.
class SubscriptOutOfRange : public std::out_of_range
{
public:
    SubscriptOutOfRange(long long index, long long lower, long long upper)
        : std::out_of_range(QStringLiteral("Subscript out of range (%1 is outside %2 to %3)")
                                .arg(index)
                                .arg(lower)
                                .arg(upper)
                                .toStdString())
    {
    }
    // An array that was never sized has no bounds at all.
    SubscriptOutOfRange() : std::out_of_range("Subscript out of range (the array has no elements)") {}
};
