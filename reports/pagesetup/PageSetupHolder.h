#pragma once
#include "reports/pagesetup/PrintMargins.h"

#include "platform/SettingsSaveFailure.h"

#include <QPrinter>

#include <optional>

class MainRepQELT;
class PageSetupSeam;

// The previews' page setup: never shown, it keeps the printer, the paper and the four margins chosen
// last, and every preview takes them from here. The margins come from the store at start-up and go
// back to it only when a page setup reaches an open preview.
class PageSetupHolder
{
public:
    PageSetupHolder();

    // The stored margins, made usable on the paper.
    void LoadSettingsPrint();
    std::optional<SettingsSaveFailure> SaveSettingsPrint() const;
    // The page-setup dialog on the held printer; false when the user cancelled, which changes
    // nothing.
    bool ConfigurePage(PageSetupSeam &dialog);
    // The printer, its paper and the margins onto a preview, with the width its blocks may take.
    void ApplyTo(MainRepQELT &preview) const;

    const PrintMargins &Margins() const { return margins_; }
    // The paper's width less the side margins, twips.
    double PrintWidth() const;

private:
    void SetMargins(const PrintMargins &margins);

    QPrinter printer_{QPrinter::HighResolution};
    PrintMargins margins_;
};
