#include "mainwindow/PrintCommands.h"

#include "mainwindow/MainMenus.h"
#include "mainwindow/Mensaje.h"
#include "mainwindow/placement/FramedPlacement.h"
#include "platform/FlexGrid.h"
#include "platform/TellSettingNotSaved.h"
#include "reports/export/ReportExport.h"
#include "reports/preview/MainRepQELT.h"

#include <QAction>
#include <QMenu>

namespace
{

// A preview has pages once it has run; one that never has is left alone.
bool HasPages(const MainRepQELT *preview)
{
    return preview && preview->Report().PageCount() > 0;
}

} // namespace

PrintCommands::PrintCommands(PrintView view, PrintDialogs dialogs, const QString &programFolder)
    : view_(std::move(view)), dialogs_(dialogs), programFolder_(programFolder)
{
}

// The previews have no owner window: they go with the commands.
PrintCommands::~PrintCommands()
{
    delete PrintAll.data();
    delete PrintGrid.data();
}

void PrintCommands::LoadSettingsPrint()
{
    PrintSetupReport.LoadSettingsPrint();
}

void PrintCommands::PrintPagePreview()
{
    OpenPreview(PrintGrid, *view_.menus.MNU_PrintPage, *view_.menus.MNU_PrintAll, true,
                QStringLiteral("Preview Print Page"));
}

void PrintCommands::PrintAllPages()
{
    OpenPreview(PrintAll, *view_.menus.MNU_PrintAll, *view_.menus.MNU_PrintPage, false,
                QStringLiteral("Preview Print All Pages"));
}

void PrintCommands::OpenPreview(QPointer<MainRepQELT> &preview, QAction &item, const QAction &otherItem,
                                bool OnePage, const QString &caption)
{
    item.setEnabled(false);
    if (!otherItem.isEnabled())
        view_.menus.MNU_Print->menuAction()->setEnabled(false);
    if (!preview) {
        preview = NewPreview(preview, item);
        PlaceOuterTwipsWhenFramed(*preview, view_.previewPlacement());
        PrintSetupReport.ApplyTo(*preview);
        preview->setWindowTitle(caption);
    }
    preview->FontSize = view_.CurrentFontSize;
    preview->OnePage = OnePage;
    preview->HaveGrid = view_.MNU_Grid.isChecked();
    preview->Opcion = OnePage ? view_.FLX_Configuration.RowSel() : 0;
    preview->show();
}

MainRepQELT *PrintCommands::NewPreview(QPointer<MainRepQELT> &preview, QAction &item)
{
    // One export tool per preview: its save dialog opens on the entry chosen at its last export.
    auto exporter =
        std::make_shared<ReportExport>(dialogs_.exportDialog, dialogs_.exportBoxes, programFolder_);
    auto *created = new MainRepQELT(
        view_.Model, PreviewOwner{view_.documentPath, [this] { return ProcessingNotice(); },
                                  [exporter](const PagedReport &pages, const ReportTable &table) {
                                      exporter->ExportReport(pages, table);
                                  }});
    connect(created, &MainRepQELT::UnloadMe, this,
            [this, &preview, &item] { Preview_UnloadMe(preview, item); });
    connect(created, &MainRepQELT::ConfigurePage, this, &PrintCommands::MNU_PageSetup_Click);
    connect(created, &MainRepQELT::Refresh, this, [&preview] {
        if (HasPages(preview))
            preview->Run();
    });
    return created;
}

void PrintCommands::Preview_UnloadMe(QPointer<MainRepQELT> &preview, QAction &item)
{
    item.setEnabled(true);
    view_.menus.MNU_Print->menuAction()->setEnabled(true);
    // Released once its close has ended.
    preview->deleteLater();
    preview = nullptr;
}

// The printer and the margins go to every preview that has pages, each rebuilt with them; with none,
// they stay in the holder for the previews to come and the store is left as it was.
void PrintCommands::MNU_PageSetup_Click()
{
    if (!PrintSetupReport.ConfigurePage(dialogs_.pageSetup))
        return;
    bool applied = false;
    for (MainRepQELT *preview : {PrintAll.data(), PrintGrid.data()}) {
        if (!HasPages(preview))
            continue;
        PrintSetupReport.ApplyTo(*preview);
        preview->Run();
        applied = true;
    }
    if (applied)
        TellSettingNotSaved(dialogs_.msgb, PrintSetupReport.SaveSettingsPrint(),
                            QStringLiteral("The margins"));
}

// Each preview raises UnloadMe as it closes, which releases it.
void PrintCommands::UnloadReports()
{
    for (MainRepQELT *preview : {PrintAll.data(), PrintGrid.data()})
        if (preview)
            preview->close();
}

void PrintCommands::ApplyFontSize()
{
    for (MainRepQELT *preview : {PrintAll.data(), PrintGrid.data()}) {
        if (!HasPages(preview))
            continue;
        preview->FontSize = view_.CurrentFontSize;
        preview->Run();
    }
}

QWidget *PrintCommands::ProcessingNotice()
{
    if (!notice_)
        notice_ = std::make_unique<Mensaje>(programFolder_);
    return notice_.get();
}
