// Printing and the font size through the real main window: the print items as the previews open and
// close, the previews closed with their document by File, Open as by File, Close, and the font size
// from the store and from the File menu's dialog, on both grids, the block shown and the previews.
#include "FontSizeChoice.h"
#include "LeastOuterWidth.h"
#include "NoFrameSeen.h"
#include "PrincipalWindow.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Printers.h"

#include "mainwindow/FontSizeCommand.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/PrintCommands.h"
#include "platform/FlexGrid.h"
#include "platform/WindowTwips.h"
#include "reports/fontsize/FontDialog.h"
#include "reports/fontsize/GridFontSize.h"
#include "reports/preview/MainRepQELT.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace
{

// The store location the font size is saved under, read back by StoredFontSize and written by
// StoredIndexNine.
const QString Application = QStringLiteral("Quorvex");
const QString Section = QStringLiteral("Settings");

// Adds helpers for the print items, generated documents, the block shown and the File menu's font
// dialog; the frame is forgotten only after the base TearDown has closed the window and its
// previews.
class PrintingThroughTheWindow : public PrincipalWindowTest
{
protected:
    void TearDown() override
    {
        PrincipalWindowTest::TearDown();
        ForgetTheFrameSeen();
    }

    // The File menu's print items and the two beside them, a disabled one in brackets.
    QString PrintItems() const
    {
        // Six items in a fixed order, each as its text, bracketed when disabled, joined by " | ".
        const MainMenus &menus = *window->Menus;
        QStringList items;
        for (const QAction *item : {menus.MNU_PageSetup, menus.MNU_Print->menuAction(), menus.MNU_PrintPage,
                                    menus.MNU_PrintAll, &window->GridOption.MNU_Grid, menus.MNU_FontSize})
            items << (item->isEnabled() ? item->text() : '[' + item->text() + ']');
        return items.join(QLatin1String(" | "));
    }

    // A document of this many blocks, each of one value, over a template of its own, opened.
    void OpenBlocks(int blocks)
    {
        // For 2 blocks: template BLOCKS2.CFX with fields 1 and 2, each one column "Value n" of
        // width 1000 at row address 40001 or 40002, and document PLANT.BLOCKS2 whose extension
        // names the template.
        const QString model = QStringLiteral("BLOCKS%1").arg(blocks);
        QString templateText = QStringLiteral("[CONFIGURATION_COLUMNS]\r\nCONFIGURATION_NC=2\r\n"
                                              "[CONFIGURATION_FIELDS]\r\n");
        QString document = QStringLiteral("[Configuration_Default]\r\n");
        for (int block = 1; block <= blocks; ++block) {
            templateText += QStringLiteral("FIELD_%1_DESC=Block %1\r\nFIELD_%1_RC=1,1\r\n").arg(block);
            document += QStringLiteral("FIELD_%1=,Block %1\r\n").arg(block);
        }
        // A second loop, so every FIELD_n_DESC line sits under [CONFIGURATION_FIELDS] before the
        // per-field sections begin.
        for (int block = 1; block <= blocks; ++block)
            templateText += QStringLiteral("[FIELD_%1_COLUMNS]\r\nCOL_1_DESC=Value %1\r\nCOL_1_WIDTH=1000\r\n"
                                           "[FIELD_%1_CONFIGURATION]\r\nROWADDRESS_1=%2\r\n")
                                .arg(block)
                                .arg(40000 + block);
        Write(model + QLatin1String(".CFX"), templateText);
        Write(QLatin1String("PLANT.") + model, document);
        OpenSample(QLatin1String("PLANT.") + model);
    }

    void Write(const QString &name, const QString &text)
    {
        QFile file(programFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Written as Latin-1 bytes; the text above already carries its CRLF line ends.
        file.write(text.toLatin1());
    }

    // The block shown: the configuration grid's row, CurrentField and the settings grid's title.
    QString Shown() const
    {
        // Three views of one selection that must agree, e.g. "row 3, field 3, Value 3" for the
        // third block.
        return QStringLiteral("row %1, field %2, %3")
            .arg(window->FLX_Configuration->Row())
            .arg(window->Declara.CurrentField)
            .arg(window->FLX_Settings->TextMatrix(0, 0));
    }

    FontDialog &MenuFontDialog()
    {
        // The trigger returns with the dialog shown, so it does not block; the helper hands back
        // the dialog the window holds in FontSizeChoice.
        window->Menus->MNU_FontSize->trigger();
        FontDialog *dialog = window->FontSizeChoice->FontSizeDialog;
        EXPECT_TRUE(dialog && dialog->isVisible());
        return *dialog;
    }

    QString StoredFontSize() const
    {
        return SettingsStore::GetSetting(Application, Section, QStringLiteral("FontSize"),
                                         QStringLiteral("none"));
    }

    PrintCommands &Printing() { return *window->Printing; }
};

TEST_F(PrintingThroughTheWindow, ThePrintItemsFollowTheDocumentAndThePreviews)
{
    // The lambdas read the pointers when run, since each preview exists only after an earlier
    // step.
    const auto closePage = [this] { Printing().PrintGrid->close(); };
    const auto closeAll = [this] { Printing().PrintAll->close(); };
    const struct {
        const char *what;
        std::function<void()> act;
        const char *items;
    } steps[] = {
        {"no document", [] {},
         "Pa&ge Setup... | [&Print...] | Print Pag&e | [P&rint All...] | &Show grid  in report | &Font "
         "size..."},
        {"a document", [this] { OpenSample("pump1.qelt103"); },
         "Pa&ge Setup... | &Print... | Print Pag&e | P&rint All... | &Show grid  in report | &Font size..."},
        {"the block's preview open", [this] { window->Menus->MNU_PrintPage->trigger(); },
         "Pa&ge Setup... | &Print... | [Print Pag&e] | P&rint All... | &Show grid  in report | &Font "
         "size..."},
        {"both open", [this] { window->Menus->MNU_PrintAll->trigger(); },
         "Pa&ge Setup... | [&Print...] | [Print Pag&e] | [P&rint All...] | &Show grid  in report | &Font "
         "size..."},
        {"the block's preview closed", closePage,
         "Pa&ge Setup... | &Print... | Print Pag&e | [P&rint All...] | &Show grid  in report | &Font "
         "size..."},
        {"the block's preview open again", [this] { window->Menus->MNU_PrintPage->trigger(); },
         "Pa&ge Setup... | [&Print...] | [Print Pag&e] | [P&rint All...] | &Show grid  in report | &Font "
         "size..."},
        {"all blocks' preview closed", closeAll,
         "Pa&ge Setup... | &Print... | [Print Pag&e] | P&rint All... | &Show grid  in report | &Font "
         "size..."},
        {"File, Close", [this] { window->Menus->MNU_Close->trigger(); },
         "Pa&ge Setup... | [&Print...] | Print Pag&e | [P&rint All...] | &Show grid  in report | &Font "
         "size..."},
    };
    // Steps run in order on one window, each starting from the state the last one left. Page
    // Setup, the grid item and Font size stay enabled throughout; the print items change with the
    // document and the open previews.
    for (const auto &step : steps) {
        step.act();
        EXPECT_EQ(PrintItems(), step.items) << step.what;
    }
    EXPECT_TRUE(Printing().PrintGrid.isNull());
    EXPECT_TRUE(Printing().PrintAll.isNull());
}

// A preview that outlived its document would show a block of the old one.
TEST_F(PrintingThroughTheWindow, FileOpenClosesThePreviewsOfTheDocumentItCloses)
{
    OpenSample("pump1.qelt103");
    window->Menus->MNU_PrintPage->trigger();
    window->Menus->MNU_PrintAll->trigger();
    // Spies made before the second open, so any run over the new document and both destructions
    // are caught.
    QSignalSpy pageRuns(Printing().PrintGrid, &MainRepQELT::Finish);
    QSignalSpy allRuns(Printing().PrintAll, &MainRepQELT::Finish);
    QSignalSpy pageGone(Printing().PrintGrid, &QObject::destroyed);
    QSignalSpy allGone(Printing().PrintAll, &QObject::destroyed);

    OpenSample("line2.qelt200");
    EXPECT_EQ(window->windowTitle(), "line2.qelt200 - Quorvex");
    // Both previews are gone once the new document is open, and none ran over it.
    EXPECT_TRUE(Printing().PrintGrid.isNull());
    EXPECT_TRUE(Printing().PrintAll.isNull());
    EXPECT_EQ(pageRuns.size() + allRuns.size(), 0) << "no run over the new document";
    // A non-empty PrintDialog width shows the previews saved their placement as File, Open closed
    // them.
    EXPECT_NE(SettingsStore::GetSetting(Application, QStringLiteral("PrintDialog"), QStringLiteral("Width")),
              QString())
        << "the placement saved as they closed";
    EXPECT_EQ(
        PrintItems(),
        "Pa&ge Setup... | &Print... | Print Pag&e | P&rint All... | &Show grid  in report | &Font size...");
    // Destruction waits for the deferred deletes sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pageGone.size() + allGone.size(), 2);
}

// With an empty store the first preview takes the main window's place and shows the block selected.
TEST_F(PrintingThroughTheWindow, ThePreviewOfTheSelectedBlock)
{
    OpenSample("pump1.qelt103");
    FlexGrid &configuration = *window->FLX_Configuration;
    // Clicking row 1 selects the first block before the preview is asked for.
    QTest::mouseClick(configuration.viewport(), Qt::LeftButton, {},
                      configuration.visualItemRect(configuration.item(1, 1)).center());
    window->Menus->MNU_PrintPage->trigger();
    MainRepQELT &preview = *Printing().PrintGrid;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    QCoreApplication::processEvents();
    // In the main window's place and as high; wider where its tools need more.
    const QRect main = OuterGeometryTwips(*window);
    const QRect shown = OuterGeometryTwips(preview);
    EXPECT_EQ(shown.topLeft(), main.topLeft());
    EXPECT_EQ(shown.height(), main.height());
    EXPECT_EQ(shown.width(), std::max(main.width(), LeastOuterWidthTwips(preview)));
    EXPECT_EQ(preview.Opcion, 2);
    // 8.25 is the size an empty store gives.
    EXPECT_EQ(preview.FontSize, 8.25);
    ASSERT_EQ(preview.Report().Table().size(), 1);
    // Only the selected block, the sample's first, is in the table.
    EXPECT_EQ(preview.Report().Table()[0].title, "Channel Setup");
}

TEST_F(PrintingThroughTheWindow, AnEmptyStoreGivesTheGridsEightAndAQuarterPoints)
{
    // With no stored size, the window's current size and both grids start at 8.25 points.
    EXPECT_EQ(window->FontSize->CurrentFontSize, 8.25);
    EXPECT_EQ(window->FLX_Configuration->FontSize(), 8.25);
    EXPECT_EQ(window->FLX_Settings->FontSize(), 8.25);
}

class StoredIndexNine : public PrintingThroughTheWindow
{
protected:
    void SetUp() override
    {
        // Stored before the base SetUp builds the window, so the window reads it as it starts.
        SettingsStore::SaveSetting(Application, Section, QStringLiteral("FontSize"), QStringLiteral("9"));
        PrintingThroughTheWindow::SetUp();
    }
};

TEST_F(StoredIndexNine, CountsAsTheLargestSize)
{
    // The stored value is a list index: 6 gives 12 points, and 9, past it, counts as 12 too.
    EXPECT_EQ(window->FontSize->CurrentFontSize, 12);
    EXPECT_EQ(window->FLX_Configuration->FontSize(), 12);
    EXPECT_EQ(window->FLX_Settings->FontSize(), 12);
}

// Open ends with the font size, as a size chosen does: three steps from the header row.
TEST_F(PrintingThroughTheWindow, ASizeChosenShowsTheThirdBlockOrTheFirst)
{
    // Pairs of blocks and the block shown: row 3 is three steps below the header, and with fewer
    // than three blocks the first is shown.
    for (const auto &[blocks, shown] : {std::pair{1, 1}, {2, 1}, {3, 3}, {5, 3}}) {
        SCOPED_TRACE(blocks);
        OpenBlocks(blocks);
        const QString expected = QStringLiteral("row %1, field %1, Value %1").arg(shown);
        // Opening already ends by applying the font size, so the block shown after open equals the
        // one after a choice.
        EXPECT_EQ(Shown(), expected) << "opened";
        EXPECT_TRUE(msgb.shown.empty());

        FlexGrid &configuration = *window->FLX_Configuration;
        // Click row blocks − 1 first (another block for three or five), so the block shown after
        // choosing comes from the size command.
        QTest::mouseClick(configuration.viewport(), Qt::LeftButton, {},
                          configuration.visualItemRect(configuration.item(blocks - 1, 1)).center());
        // Index 4 is 10.5 points.
        ChooseSize(MenuFontDialog(), 4);
        EXPECT_EQ(Shown(), expected) << "size chosen";
        EXPECT_EQ(configuration.FontSize(), 10.5);
        // The frames show because a document is open.
        EXPECT_FALSE(window->Frame2->isHidden());
        EXPECT_FALSE(window->Frame3->isHidden());
        EXPECT_EQ(window->StatusBar1->PanelStatus().text(), "");
    }
}

TEST_F(PrintingThroughTheWindow, ASizeChosenWithoutADocumentIsStoredAndTheFramesStayHidden)
{
    // A non-empty status text, so its clearing can be seen.
    window->StatusBar1->PanelStatus().setText(QStringLiteral("old"));
    FontDialog &dialog = MenuFontDialog();
    // The menu's dialog is expected to have Guardar set; index 6 is stored as "6" and gives 12
    // points.
    EXPECT_TRUE(dialog.Guardar);
    ChooseSize(dialog, 6);
    EXPECT_EQ(StoredFontSize(), "6");
    EXPECT_EQ(window->FontSize->CurrentFontSize, 12);
    EXPECT_EQ(window->FLX_Configuration->FontSize(), 12);
    EXPECT_EQ(window->FLX_Settings->FontSize(), 12);
    // Without a document the frames stay hidden and CurrentField stays 0 even though the grids
    // change size.
    EXPECT_TRUE(window->Frame2->isHidden());
    EXPECT_TRUE(window->Frame3->isHidden());
    EXPECT_EQ(window->StatusBar1->PanelStatus().text(), "");
    EXPECT_EQ(window->Declara.CurrentField, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Confirming releases the dialog by deferred delete, so the window's pointer is null only once
    // those run.
    EXPECT_TRUE(window->FontSizeChoice->FontSizeDialog.isNull()) << "released once confirmed";
}

TEST_F(PrintingThroughTheWindow, ASizeThatCannotBeSavedIsToldAndStillApplies)
{
    FontDialog &dialog = MenuFontDialog();
    {
        // The limit holds only inside this block; the size still applies though the store stays
        // empty.
        const FileSizeLimit limit(0);
        ChooseSize(dialog, 6);
    }
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "The font size could not be saved in " +
                                      settings.FilePath("Quorvex/Quorvex.ini") + ": File too large.");
    EXPECT_EQ(StoredFontSize(), "none");
    EXPECT_EQ(window->FontSize->CurrentFontSize, 12);
}

TEST_F(PrintingThroughTheWindow, ACancelledDialogIsShownAgainOnTheStoredSize)
{
    FontDialog &dialog = MenuFontDialog();
    QListWidget &list = *dialog.findChild<QListWidget *>(QStringLiteral("List1"));
    // Row 5 chosen then cancelled: reopening gives the same dialog back on row 1, the stored
    // default of 8.25.
    list.setCurrentRow(5);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("CancelButton")), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(&MenuFontDialog(), &dialog);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(StoredFontSize(), "none");
    EXPECT_EQ(window->FontSize->CurrentFontSize, 8.25);
}

// A preview that has run runs again at the size chosen, over its own; one that never ran keeps its
// size.
TEST_F(PrintingThroughTheWindow, APreviewThatHasRunTakesTheSizeChosen)
{
    OpenSample("pump1.qelt103");
    window->Menus->MNU_PrintPage->trigger();
    MainRepQELT &page = *Printing().PrintGrid;
    // Put in as PrintAll by hand and never shown, so it never runs and must keep 9.
    auto *neverRun = new MainRepQELT(window->Declara.Model, PreviewOwner{});
    neverRun->FontSize = 9;
    Printing().PrintAll = neverRun;
    QSignalSpy pageRuns(&page, &MainRepQELT::Finish);
    QSignalSpy neverRuns(neverRun, &MainRepQELT::Finish);

    // Index 0 is 7.5 points; only the preview that ran takes it, column titles included.
    ChooseSize(MenuFontDialog(), 0);
    EXPECT_EQ(pageRuns.size(), 1);
    EXPECT_EQ(page.FontSize, 7.5);
    EXPECT_EQ(page.Report().Blocks()[0].columnTitles[0].fontSize, 7.5);
    EXPECT_EQ(neverRuns.size(), 0);
    EXPECT_EQ(neverRun->FontSize, 9);
}

TEST_F(PrintingThroughTheWindow, APreviewsOwnSizeLeavesTheToolsAlone)
{
    OpenSample("pump1.qelt103");
    window->Menus->MNU_PrintPage->trigger();
    MainRepQELT &page = *Printing().PrintGrid;
    QToolBar &toolbar = *page.findChild<QToolBar *>();
    // The fifth tool opens the preview's own FontDialog as its child; its choice reaches that
    // preview alone, leaving the store, the grids and the menu dialog untouched.
    QTest::mouseClick(toolbar.widgetForAction(toolbar.actions().at(4)), Qt::LeftButton);
    auto *own = page.findChild<FontDialog *>();
    ASSERT_NE(own, nullptr);
    ChooseSize(*own, 6);

    EXPECT_EQ(page.FontSize, 12);
    EXPECT_EQ(StoredFontSize(), "none");
    EXPECT_EQ(window->FontSize->CurrentFontSize, 8.25);
    EXPECT_EQ(window->FLX_Settings->FontSize(), 8.25);
    EXPECT_TRUE(window->FontSizeChoice->FontSizeDialog.isNull());
}

} // namespace
