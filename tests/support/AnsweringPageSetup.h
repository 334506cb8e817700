#pragma once
#include "reports/pagesetup/PageSetupSeam.h"

#include <QPrinter>
#include <functional>

// The page-setup dialog as a test answers it: Cancel, or OK with the paper and margins chosen.
class AnsweringPageSetup : public PageSetupSeam
{
public:
    bool ShowPageSetup(QPrinter &printer) override
    {
        ++shown;
        if (!choose)
            return false;
        choose(printer);
        return true;
    }

    // OK on Letter with these margins, in points.
    void ChooseLetter(const QMarginsF &points)
    {
        choose = [points](QPrinter &printer) {
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageMargins(points, QPageLayout::Point);
        };
    }

    // Empty: Cancel.
    std::function<void(QPrinter &)> choose;
    int shown = 0;
};
