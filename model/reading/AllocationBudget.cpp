/*
 * Accumulates sizing counts against one fixed limit and refuses the first count that would exceed
 * it.
 */
#include "model/reading/AllocationBudget.h"
#include "model/reading/ReadOutcomes.h"

void AllocationBudget::Spend(long long elements)
{
    // Comparing against limit - spent avoids overflowing spent + elements. With limit 100 and
    // spent 90, 10 passes and 11 throws.
    if (elements > limit - spent)
        throw LineRefused(
            QStringLiteral("The tables this file sizes add up to more than %1 cells in all").arg(limit));
    spent += elements;
}
