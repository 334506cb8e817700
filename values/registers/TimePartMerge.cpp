/*
 * Sets the minutes or the seconds of a register of seconds while keeping the other part as held.
 */
#include "values/registers/TimePartMerge.h"
#include "runtime/WholeNumber.h"

MergedTimePart MergeTimePart(TimePart part, double typed, std::int32_t held)
{
    using Refusal = MergedTimePart::Refusal;
    const std::optional<std::int32_t> whole = Whole(typed);
    if (!whole || *whole != typed)
        return {0, Refusal::NotWhole};
    // Seconds outside 0 to 59 would change the minutes; minutes cannot reach the seconds.
    if (part == TimePart::Seconds && (*whole < 0 || *whole > 59))
        return {0, Refusal::DoesNotFit};
    // The sum is 64-bit so a large typed minute count cannot overflow. With held 125, minutes 3
    // give 185 and seconds 40 give 160.
    const std::int64_t merged = part == TimePart::Minutes ? std::int64_t{*whole} * 60 + held % 60
                                                          : std::int64_t{held / 60} * 60 + *whole;
    if (merged < 0 || merged > 65535)
        return {0, Refusal::DoesNotFit};
    return {static_cast<std::int32_t>(merged), Refusal::None};
}
