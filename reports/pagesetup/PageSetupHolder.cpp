/*
 * Holds the printer and margins that previews copy. Every margin change goes through SetMargins.
 * SetMargins first makes the margins usable on the current paper, then pushes them into the
 * printer in points, so printer_ and margins_ stay in step.
 */
#include "reports/pagesetup/PageSetupHolder.h"

#include "reports/layout/PrintableArea.h"
#include "reports/pagesetup/LeastPrintHeight.h"
#include "reports/pagesetup/PageSetupSeam.h"
#include "reports/pagesetup/StoredPrintMargins.h"
#include "reports/preview/MainRepQELT.h"

PageSetupHolder::PageSetupHolder()
{
    // Even the default one-inch margins pass through SetMargins, so they are fitted to the default
    // paper.
    SetMargins(margins_);
}

void PageSetupHolder::LoadSettingsPrint()
{
    SetMargins(LoadPrintMargins());
}

std::optional<SettingsSaveFailure> PageSetupHolder::SaveSettingsPrint() const
{
    return SavePrintMargins(margins_);
}

bool PageSetupHolder::ConfigurePage(PageSetupSeam &dialog)
{
    if (!dialog.ShowPageSetup(printer_))
        return false;
    // The margins are read back from the printer in points, scaled to twips, and made usable
    // again.
    const QMarginsF chosen = printer_.pageLayout().margins(QPageLayout::Point) * TwipsPerPoint;
    SetMargins({static_cast<float>(chosen.left()), static_cast<float>(chosen.right()),
                static_cast<float>(chosen.top()), static_cast<float>(chosen.bottom())});
    return true;
}

void PageSetupHolder::ApplyTo(MainRepQELT &preview) const
{
    QPrinter &printer = preview.Printer();
    if (printer.printerName() != printer_.printerName())
        printer.setPrinterName(printer_.printerName());
    printer.setPageLayout(printer_.pageLayout());
    preview.PrintWidth = PrintWidth();
}

double PageSetupHolder::PrintWidth() const
{
    const double paperWidth = printer_.pageLayout().fullRect(QPageLayout::Point).width() * TwipsPerPoint;
    // Example: Letter paper is 612 points, which is 12240 twips; with one-inch margins, the print
    // width is 12240 − 2880 = 9360.
    return paperWidth - (double{margins_.Right} + margins_.Left);
}

// The held printer prints within the margins that the holder keeps; every page has room for its
// frame and the start of a block.
void PageSetupHolder::SetMargins(const PrintMargins &margins)
{
    margins_ = UsableMargins(margins, printer_.pageLayout(), LeastPrintHeight());
    printer_.setPageMargins(QMarginsF(margins_.Left, margins_.Top, margins_.Right, margins_.Bottom) /
                                TwipsPerPoint,
                            QPageLayout::Point);
}
