#pragma once
#include "values/registers/TimePartMerge.h"

#include <string>

// The minutes or seconds part typed over a register of seconds, and the register value that every
// path writing it must send, or its refusal. 725 s is 12 minutes 5 seconds.
struct TimePartCase {
    TimePart part;
    const char *typed;
    std::int32_t held; // the register as the controller holds it
    MergedTimePart expected;
};

namespace TimePartCaseRefusals
{
constexpr MergedTimePart NotWhole{0, MergedTimePart::Refusal::NotWhole};
constexpr MergedTimePart DoesNotFit{0, MergedTimePart::Refusal::DoesNotFit};
} // namespace TimePartCaseRefusals

inline const TimePartCase TimePartCases[] = {
    // A fraction is refused, never rounded.
    {TimePart::Minutes, "7.5", 725, TimePartCaseRefusals::NotWhole},
    {TimePart::Seconds, "30.5", 725, TimePartCaseRefusals::NotWhole},
    // Merged with the other part as the controller holds it.
    {TimePart::Minutes, "7", 725, {425}},
    {TimePart::Minutes, "0", 725, {5}},
    {TimePart::Minutes, "1", 59, {119}},
    {TimePart::Seconds, "30", 725, {750}},
    {TimePart::Seconds, "59", 725, {779}},
    {TimePart::Seconds, "0", 59, {0}},
    // Up to 65535 and no further.
    {TimePart::Minutes, "1092", 15, {65535}},
    {TimePart::Minutes, "1092", 16, TimePartCaseRefusals::DoesNotFit},
    {TimePart::Seconds, "15", 65535, {65535}},
    {TimePart::Seconds, "16", 65535, TimePartCaseRefusals::DoesNotFit},
    // Never below 0, never into the other part.
    {TimePart::Minutes, "-1", 725, TimePartCaseRefusals::DoesNotFit},
    {TimePart::Seconds, "60", 725, TimePartCaseRefusals::DoesNotFit},
    {TimePart::Seconds, "-1", 725, TimePartCaseRefusals::DoesNotFit},
};

inline std::string Describe(const TimePartCase &c)
{
    return std::string(c.part == TimePart::Minutes ? "minutes " : "seconds ") + c.typed + " over " +
           std::to_string(c.held);
}
