#pragma once
#include <cstdint>

// The part of a register of seconds that a "TIMEMM" or "TIMESS" cell shows.
enum class TimePart { Minutes, Seconds };

// The register value with one part set, or why it cannot be.
struct MergedTimePart {
    enum class Refusal {
        None,
        NotWhole,   // the part is no whole number (a fraction, or beyond 32 bits)
        DoesNotFit, // the result lies outside 0 to 65535, or would change the other part
    };
    std::int32_t value = 0;
    Refusal refusal = Refusal::None;
};

// The register of seconds with `part` set to `typed` and the other part as `held`, the register as
// the controller holds it. The live edit and the download both write through this rule, so the
// controller gets the same value whichever path sends it.
MergedTimePart MergeTimePart(TimePart part, double typed, std::int32_t held);
