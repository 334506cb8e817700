// Qt's page-setup dialog on screen, driven like a user: Cancel leaves the printer as it was, OK
// hands it the margins typed.
#include "tests/support/WhenModalShows.h"

#include "reports/pagesetup/PageSetupOnScreen.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>

namespace
{

// The margin boxes show the unit the dialog chose; a value typed is read in it.
void TypeLeftMargin(QPageSetupDialog &dialog, double value)
{
    auto *left = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("leftMargin"));
    ASSERT_NE(left, nullptr);
    left->setValue(value);
    left->editingFinished();
}

QPushButton *Button(QPageSetupDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

TEST(PageSetupOnScreen, CancelLeavesThePrinterAndOKTakesTheMargins)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(72, 72, 72, 72), QPageLayout::Point);
    PageSetupOnScreen pageSetup;

    WhenModalShows<QPageSetupDialog>([](QPageSetupDialog &dialog) {
        TypeLeftMargin(dialog, 0);
        Button(dialog, QDialogButtonBox::Cancel)->click();
    });
    EXPECT_FALSE(pageSetup.ShowPageSetup(printer));
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(72, 72, 72, 72));

    WhenModalShows<QPageSetupDialog>([](QPageSetupDialog &dialog) {
        TypeLeftMargin(dialog, 0);
        Button(dialog, QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(pageSetup.ShowPageSetup(printer));
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(0, 72, 72, 72));
}

} // namespace
