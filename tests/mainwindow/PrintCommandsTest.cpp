// The print commands over previews of their own: what a new preview takes, page setup reaching the
// previews that have pages and the store only through them, the previews' tools, and the font size
// reaching the previews that have run.
#include "mainwindow/PrintCommands.h"

#include "LeastOuterWidth.h"
#include "NoFrameSeen.h"
#include "mainwindow/MainMenus.h"
#include "platform/FlexGrid.h"
#include "platform/WindowTwips.h"
#include "reports/export/ExportDialogOnScreen.h"
#include "reports/export/ExportMessageBoxOnScreen.h"
#include "reports/preview/MainRepQELT.h"
#include "tests/support/AnsweringMsgb.h"
#include "tests/support/AnsweringPageSetup.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Printers.h"
#include "tests/support/ReportSample.h"
#include "tests/support/TemporarySettings.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Application and section under which the commands store their margins; Stored reads from the same
// place.
const QString Application = QStringLiteral("Quorvex");
const QString Section = QStringLiteral("Settings");

// An inch each side of the paper that the printer starts on.
double DefaultPrintWidth()
{
    // Twips are points times 20, and an inch is 1440 twips: a 612-point Letter page gives 12240 −
    // 2880 = 9360.
    QPrinter printer(QPrinter::HighResolution);
    return printer.pageLayout().fullRect(QPageLayout::Point).width() * 20 - 2 * 1440;
}

// A three-block model, a four-row configuration grid, test-answered dialogs and an empty temporary
// store; the commands hold a fixed placement in twips and a document path.
class PrintCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings.IsValid());
        // One fixed header row plus one row per block, so row 2 is the second block.
        FLX_Configuration.setRows(4);
        FLX_Configuration.setCols(2);
        FLX_Configuration.setFixedRows(1);
        // Loaded from the empty store, the margins start as PrintMargins{}, which
        // CancelChangesNothing relies on.
        commands.LoadSettingsPrint();
    }
    // The previews are framed windows, so the frame they teach PlaceOuterTwips is forgotten before
    // the next test.
    void TearDown() override { ForgetTheFrameSeen(); }

    // A preview's tool by its caption.
    static void ClickTool(MainRepQELT &preview, const QString &caption)
    {
        // Takes the preview's first toolbar and clicks every tool whose text matches.
        QToolBar &toolbar = *preview.findChild<QToolBar *>();
        for (QAction *tool : toolbar.actions())
            if (tool->text() == caption)
                QTest::mouseClick(toolbar.widgetForAction(tool), Qt::LeftButton);
    }

    // Every preview's runs from here on.
    std::unique_ptr<QSignalSpy> Runs(MainRepQELT *preview)
    {
        // Counts Finish from this moment, so runs made while the preview was created are left out.
        return std::make_unique<QSignalSpy>(preview, &MainRepQELT::Finish);
    }

    // A preview the commands hold that has never been shown, so never run.
    MainRepQELT *NeverRun()
    {
        // Made outside the commands and never shown, so it never runs; 10.5 differs from both 9.75
        // and 12, so an untouched size is visible.
        auto *preview = new MainRepQELT(Model, PreviewOwner{});
        preview->FontSize = 10.5;
        return preview;
    }

    QString Stored(const char *key) const
    {
        return SettingsStore::GetSetting(Application, Section, QLatin1String(key), QStringLiteral("none"));
    }

    TemporarySettings settings;
    // Blocks of one, two and one rows; Relays, the second, is the only one a page preview of row 2
    // shows.
    const ModelRec Model = ModelOf({MakeBlock("Inputs", {{"Name", 2000}}, {{"Input 1"}}),
                                    MakeBlock("Relays", {{"Relay", 1500}}, {{"K1"}, {"K2"}}),
                                    MakeBlock("Display", {{"Line", 3000}}, {{"Welcome"}})});
    QMenuBar bar;
    QAction MNU_Grid{QStringLiteral("&Show grid  in report")};
    QAction MNU_Minimize;
    QAction MNU_Minimizetotray;
    MainMenus menus{bar, MNU_Grid, MNU_Minimize, MNU_Minimizetotray};
    FlexGrid FLX_Configuration;
    double CurrentFontSize = 9.75;
    AnsweringPageSetup pageSetup;
    ExportDialogOnScreen exportDialog;
    ExportMessageBoxOnScreen exportBoxes;
    AnsweringMsgb msgb;
    // The placement is in twips: left 600, top 450, width 9000, height 7500, which the first test
    // reads back with the frame included.
    PrintCommands commands{PrintView{Model, menus, MNU_Grid, FLX_Configuration, CurrentFontSize,
                                     [] { return QRect(600, 450, 9000, 7500); },
                                     [] { return QStringLiteral("/docs/pump1.qelt103"); }},
                           PrintDialogs{pageSetup, exportDialog, exportBoxes, msgb},
                           QStringLiteral("/opt/quorvex")};
};

TEST_F(PrintCommandsTest, ANewPreviewTakesThePlacementTheMarginsAndTheWindowsChoices)
{
    // The page preview's table holds the selected block alone, while Print All takes all three.
    FLX_Configuration.setRow(2);
    FLX_Configuration.setRowSel(2);
    MNU_Grid.setCheckable(true);
    MNU_Grid.setChecked(true);
    commands.PrintPagePreview();
    MainRepQELT &page = *commands.PrintGrid;
    EXPECT_EQ(page.windowTitle(), "Preview Print Page");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QCoreApplication::processEvents();
    // Its frame included; wider where its tools need more.
    const QRect placed = OuterGeometryTwips(page);
    EXPECT_EQ(placed.topLeft(), QPoint(600, 450));
    EXPECT_EQ(placed.height(), 7500);
    EXPECT_EQ(placed.width(), std::max(9000, LeastOuterWidthTwips(page)));
    EXPECT_DOUBLE_EQ(page.PrintWidth, DefaultPrintWidth());
    EXPECT_EQ(page.FontSize, 9.75);
    EXPECT_TRUE(page.OnePage);
    EXPECT_EQ(page.Opcion, 2);
    EXPECT_TRUE(page.HaveGrid);
    ASSERT_EQ(page.Report().Table().size(), 1);
    EXPECT_EQ(page.Report().Table()[0].title, "Relays");

    MNU_Grid.setChecked(false);
    commands.PrintAllPages();
    MainRepQELT &all = *commands.PrintAll;
    EXPECT_EQ(all.windowTitle(), "Preview Print All Pages");
    EXPECT_FALSE(all.OnePage);
    EXPECT_EQ(all.Opcion, 0);
    EXPECT_FALSE(all.HaveGrid);
    EXPECT_EQ(all.Report().Table().size(), 3);
}

TEST_F(PrintCommandsTest, CancelChangesNothing)
{
    commands.PrintPagePreview();
    commands.PrintAllPages();
    const auto pageRuns = Runs(commands.PrintGrid);
    const auto allRuns = Runs(commands.PrintAll);
    // pageSetup answers cancel unless a choice was set: no preview runs, the margins keep their
    // defaults and nothing is stored.
    commands.MNU_PageSetup_Click();
    EXPECT_EQ(pageSetup.shown, 1);
    EXPECT_EQ(pageRuns->size() + allRuns->size(), 0);
    EXPECT_EQ(commands.PrintSetupReport.Margins(), (PrintMargins{}));
    EXPECT_EQ(Stored("PrintLeftMargin"), "none");
}

// Without a preview that has run, the choice stays in the holder for the previews to come.
TEST_F(PrintCommandsTest, WithoutAPreviewThatHasRunOnlyTheHolderChanges)
{
    commands.PrintGrid = NeverRun();
    const auto neverRun = Runs(commands.PrintGrid);
    // Margins in points as left, top, right, bottom: times 20 they become left 720, right 1080,
    // top 360, bottom 180 twips.
    pageSetup.ChooseLetter({36, 18, 54, 9});
    commands.MNU_PageSetup_Click();

    EXPECT_EQ(commands.PrintSetupReport.Margins(), (PrintMargins{720, 1080, 360, 180}));
    // With no preview that has run, nothing is stored and the never-run preview keeps its default
    // width.
    EXPECT_EQ(Stored("PrintLeftMargin"), "none");
    EXPECT_EQ(neverRun->size(), 0);
    EXPECT_DOUBLE_EQ(commands.PrintGrid->PrintWidth, DefaultPrintWidth());

    commands.PrintAllPages();
    // A preview made afterwards takes the held margins: 12240 − 720 − 1080 = 10440 twips of
    // Letter.
    EXPECT_DOUBLE_EQ(commands.PrintAll->PrintWidth, 12240 - 720 - 1080);
    EXPECT_EQ(commands.PrintAll->Printer().pageLayout().margins(QPageLayout::Point),
              QMarginsF(36, 18, 54, 9));
}

TEST_F(PrintCommandsTest, BothPreviewsThatHaveRunRunAgainWithTheChoiceAndStoreIt)
{
    commands.PrintPagePreview();
    commands.PrintAllPages();
    const auto pageRuns = Runs(commands.PrintGrid);
    const auto allRuns = Runs(commands.PrintAll);
    // 36.025 points are 720.5 twips; the store keeps the half, as PrintLeftMargin shows.
    pageSetup.ChooseLetter({36.025, 18, 54, 9});
    commands.MNU_PageSetup_Click();

    EXPECT_EQ(pageRuns->size(), 1);
    EXPECT_EQ(allRuns->size(), 1);
    for (MainRepQELT *preview : {commands.PrintGrid.data(), commands.PrintAll.data()}) {
        EXPECT_DOUBLE_EQ(preview->PrintWidth, 12240 - 720.5 - 1080);
        EXPECT_TRUE(preview->Printer().pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    }
    EXPECT_EQ(Stored("PrintLeftMargin"), "720.5");
    // Keys checked as the store spells them.
    EXPECT_EQ(Stored("PrintRigthMargin"), "1080");
    EXPECT_EQ(Stored("PrinttopMargin"), "360");
    EXPECT_EQ(Stored("PrintbottonMargin"), "180");
}

TEST_F(PrintCommandsTest, MarginsThatCannotBeSavedAreToldOnceAndStillApply)
{
    commands.PrintPagePreview();
    commands.PrintAllPages();
    pageSetup.ChooseLetter({36, 18, 54, 9});
    {
        // While the limit is in force the settings file cannot grow, giving the File too large
        // message; the scope lifts it before the checks.
        const FileSizeLimit limit(0);
        commands.MNU_PageSetup_Click();
    }
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "The margins could not be saved in " +
                                      settings.FilePath("Quorvex/Quorvex.ini") + ": File too large.");
    EXPECT_EQ(Stored("PrintLeftMargin"), "none");
    // The failed save still leaves the margins applied to the preview.
    EXPECT_DOUBLE_EQ(commands.PrintGrid->PrintWidth, 12240 - 720 - 1080);
}

TEST_F(PrintCommandsTest, ThePreviewsToolsReachTheCommands)
{
    commands.PrintPagePreview();
    MainRepQELT *page = commands.PrintGrid;
    const auto runs = Runs(page);
    // Refresh runs the preview once; Setup... opens page setup, and the Letter choice runs it a
    // second time.
    ClickTool(*page, QStringLiteral("&Refresh"));
    EXPECT_EQ(runs->size(), 1);

    pageSetup.ChooseLetter({9, 9, 9, 9});
    ClickTool(*page, QStringLiteral("&Setup..."));
    EXPECT_EQ(pageSetup.shown, 1);
    EXPECT_EQ(runs->size(), 2);

    QSignalSpy destroyed(page, &QObject::destroyed);
    // Closing clears the commands' pointer and re-enables the print items at once; the object goes
    // only with the deferred deletes sent below.
    page->close();
    EXPECT_TRUE(commands.PrintGrid.isNull());
    EXPECT_TRUE(menus.MNU_PrintPage->isEnabled());
    EXPECT_TRUE(menus.MNU_Print->menuAction()->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(destroyed.size(), 1) << "released once closed";
}

TEST_F(PrintCommandsTest, TheFontSizeRunsThePreviewsThatHaveRunAgain)
{
    // Only PrintAll has run; the never-run PrintGrid must keep 10.5 while PrintAll and its column
    // titles take 12.
    commands.PrintGrid = NeverRun();
    commands.PrintAllPages();
    const auto neverRun = Runs(commands.PrintGrid);
    const auto allRuns = Runs(commands.PrintAll);
    CurrentFontSize = 12;
    commands.ApplyFontSize();

    EXPECT_EQ(allRuns->size(), 1);
    EXPECT_EQ(commands.PrintAll->FontSize, 12);
    EXPECT_EQ(commands.PrintAll->Report().Blocks()[0].columnTitles[0].fontSize, 12);
    EXPECT_EQ(neverRun->size(), 0);
    EXPECT_EQ(commands.PrintGrid->FontSize, 10.5);
}

} // namespace
