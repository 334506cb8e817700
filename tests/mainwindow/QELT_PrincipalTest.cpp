// The main window over the real control: the no-document state it starts in, its menus and status
// bar, the document commands switched on and off, the Help menu, the debug window's chord, the
// monitor check at rest and the control's traffic during a transfer.
#include "PrincipalWindow.h"
#include "tests/support/Printers.h"

#include "mainwindow/MainStatusBar.h"
#include "mainwindow/documents/DocumentState.h"
#include "platform/ClassicTimer.h"
#include "platform/FlexGrid.h"
#include "platform/YieldWait.h"
#include "runtime/Twips.h"
#include "transfer/online/ConnectionCommands.h"
#include "transfer/online/OnlineMode.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

namespace
{

using MainWindow = PrincipalWindowTest;

// A menu's items by caption, "-" for a separator, a submenu's items after its caption; a disabled
// item in brackets, a hidden one in braces.
QStringList Items(const QMenu &menu)
{
    // Lists the items depth first, so a submenu's items come right after its caption:
    // "[&Print...]" is followed by "  Print Pag&e" and "  [P&rint All...]".
    QStringList items;
    for (const QAction *item : menu.actions()) {
        QString text = item->isSeparator() ? QStringLiteral("-") : item->text();
        // Hidden is checked before disabled, so an item that is both shows only in braces; this is
        // why MNU_Save's enabled state is checked on its own.
        if (!item->isVisible())
            text = '{' + text + '}';
        else if (!item->isEnabled())
            text = '[' + text + ']';
        items << text;
        // The regex "^" matches at the start of each string, so each nesting level adds two spaces
        // in front of the item's own brackets or braces.
        if (item->menu())
            items << Items(*item->menu()).replaceInStrings(QRegularExpression("^"), "  ");
    }
    return items;
}

// Panels are numbered from 1, as the loops over MainStatusBar::PanelCount use them.
QLabel &Panel(QELT_Principal &window, int number)
{
    return window.StatusBar1->Panel(number);
}

TEST_F(MainWindow, StartsWithNoDocumentAndReadsNone)
{
    EXPECT_EQ(window->windowTitle(), "Quorvex");
    EXPECT_TRUE(window->Frame2->isHidden());
    EXPECT_TRUE(window->Frame3->isHidden());
    EXPECT_EQ(window->Frame2->title(), " Configuration ");
    EXPECT_EQ(window->Frame3->title(), " Settings ");
    EXPECT_TRUE(window->PicLineHoriz->isHidden());
    // With no document, both grids are empty and no fields are allocated.
    EXPECT_EQ(window->FLX_Configuration->Rows(), 0);
    EXPECT_EQ(window->FLX_Settings->Rows(), 0);
    EXPECT_FALSE(window->Declara.Model.Fields.IsAllocated());
    EXPECT_EQ(window->Declara.CurrentField, 0);
    EXPECT_FALSE(window->FrmDebugWindow.isVisible());

    EXPECT_FALSE(window->Link.Online);
    EXPECT_FALSE(window->Document->Modified);
    EXPECT_TRUE(window->Pointer.MouseTrackOff);
    EXPECT_TRUE(window->Pointer.RowClickHeld);
    EXPECT_TRUE(window->Connection->MonitorPlacementPending);
    EXPECT_EQ(window->Declara.BCKGRND_MODIFIABLEVALUES, "YELLOW");
}

TEST_F(MainWindow, MenusInTheirOrderWithTheDocumentCommandsOff)
{
    QStringList menus;
    for (const QAction *menu : window->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Transfer", "&Windows", "&Help"}));

    // In the disabled Print submenu, Print Page stays enabled and only Print All follows the
    // document commands.
    EXPECT_EQ(Items(*window->Menus->MNU_File),
              (QStringList{"&Open", "{&Save}", "[Save &as]", "[&Close]", "-", "Pa&ge Setup...", "[&Print...]",
                           "  Print Pag&e", "  [P&rint All...]", "&Show grid  in report", "&Font size...",
                           "-", "E&xit"}));
    EXPECT_EQ(Items(*window->Menus->MNU_Transfer),
              (QStringList{"&Port Settings", "-", "[&Download to Device]", "[&Upload to PC]", "[D&isconnect]",
                           "&Listen", "-", "&Modbus Monitor"}));
    EXPECT_EQ(Items(*window->Menus->MNU_Windows), (QStringList{"&Minimize", "Minimize to &tray"}));
    EXPECT_EQ(Items(*window->Menus->MNU_Help),
              (QStringList{"&Index", "&Halvane Online", "Contact &Us ", "-", "&About"}));
    EXPECT_FALSE(window->Menus->MNU_Save->isEnabled());
}

TEST_F(MainWindow, TheDocumentCommandsGoOnAndOffTogether)
{
    window->PRO_Enable_File_Menus();
    EXPECT_EQ(Items(*window->Menus->MNU_File),
              (QStringList{"&Open", "{&Save}", "Save &as", "&Close", "-", "Pa&ge Setup...", "&Print...",
                           "  Print Pag&e", "  P&rint All...", "&Show grid  in report", "&Font size...", "-",
                           "E&xit"}));
    EXPECT_TRUE(window->Menus->MNU_Download->isEnabled());
    EXPECT_TRUE(window->Menus->MNU_Upload->isEnabled());
    // Disconnect waits for online mode, Save is never used, and the bar comes with the grids.
    EXPECT_FALSE(window->Menus->MNU_Disconnect->isEnabled());
    EXPECT_FALSE(window->Menus->MNU_Save->isEnabled());
    EXPECT_TRUE(window->PicLineHoriz->isHidden());

    // Every panel is filled so that the comparison below shows which ones PRO_Disable_File_Menus
    // clears and which it leaves alone.
    for (int panel = 1; panel <= MainStatusBar::PanelCount; ++panel)
        Panel(*window, panel).setText("busy");
    // Disconnect and the bar are switched on by hand so that disabling has something to undo in
    // each of them.
    window->Menus->MNU_Disconnect->setEnabled(true);
    window->PicLineHoriz->show();
    window->PRO_Disable_File_Menus();
    for (const QAction *item :
         {window->Menus->MNU_Download, window->Menus->MNU_Upload, window->Menus->MNU_Close,
          window->Menus->MNU_Save, window->Menus->MNU_Saveas, window->Menus->MNU_Disconnect,
          window->Menus->MNU_Print->menuAction(), window->Menus->MNU_PrintAll})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(window->PicLineHoriz->isHidden());
    const std::vector<QString> panels = {Panel(*window, 1).text(), Panel(*window, 2).text(),
                                         Panel(*window, 3).text(), Panel(*window, 4).text(),
                                         Panel(*window, 5).text(), Panel(*window, 6).text()};
    // Of panels 1 to 6, only panel 3 keeps its text.
    EXPECT_EQ(panels, (std::vector<QString>{"", "", "busy", "", "", ""}));
}

TEST_F(MainWindow, StatusBarPanelsKeepTheirWidthsAndTheMessageLineTakesTheRest)
{
    struct PanelDesign {
        const char *name;
        const char *toolTip;
        int twips;
    };
    // A width of 0 skips the width check for PanelStatus, the message line that takes whatever
    // width is left.
    const std::vector<PanelDesign> designs = {{"PanelFileType", "File type", 1852},
                                              {"PanelCommunication", "Communication", 1587},
                                              {"PanelRTU", "Modbus RTU", 1852},
                                              {"PanelStatus", "Status", 0},
                                              {"PanelTx", "Transmitting data", 661},
                                              {"PanelRx", "Receiving data", 661},
                                              {"", "", 450}};
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // In a window wide enough for them; a narrower one takes from them before the message line.
    window->resize(12000 / TwipsPerPixel, window->height());
    QCoreApplication::processEvents();
    for (int number = 1; number <= MainStatusBar::PanelCount; ++number) {
        const PanelDesign &design = designs[number - 1];
        const QLabel &panel = Panel(*window, number);
        EXPECT_EQ(panel.objectName(), design.name);
        EXPECT_EQ(panel.toolTip(), design.toolTip);
        if (design.twips > 0) {
            // The allowance is half a pixel, for rounding: with 15 twips per pixel, 1852 twips is
            // 123.47 pixels, and a 123-pixel panel gives 1845 twips, just within the 7-twip
            // allowance.
            EXPECT_GE(panel.width() * TwipsPerPixel, design.twips - TwipsPerPixel / 2) << design.name;
        }
    }

    std::vector<int> before;
    for (int number = 1; number <= MainStatusBar::PanelCount; ++number)
        before.push_back(Panel(*window, number).width());
    // Widening by 20 pixels must leave every panel's width unchanged except panel 4's, which takes
    // all 20.
    window->resize(window->width() + 20, window->height());
    QCoreApplication::processEvents();
    for (int number = 1; number <= MainStatusBar::PanelCount; ++number)
        EXPECT_EQ(Panel(*window, number).width(), before[number - 1] + (number == 4 ? 20 : 0)) << number;
}

TEST_F(MainWindow, HelpMenuOpensTheAboutBoxTheHelpFileAndTheMakersLinks)
{
    window->Menus->MNU_About->trigger();
    // The About box is found by its object name, and exactly one must exist after the first
    // trigger.
    const QList<QDialog *> about = window->findChildren<QDialog *>("Acercade");
    ASSERT_EQ(about.size(), 1);
    EXPECT_TRUE(about[0]->isVisible());

    window->Menus->MNU_HelpIndex->trigger();
    // With no help file in the program folder, the Index item shows a message instead of opening
    // anything.
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "The help file Quorvex.chm does not exist.");
    // Creating an empty file is enough for the next Index trigger to open the file rather than
    // report it missing.
    QFile help(programFolder.filePath("Quorvex.chm"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    window->Menus->MNU_HelpIndex->trigger();
    window->Menus->MNU_OnLine->trigger();
    window->Menus->MNU_ContactUs->trigger();
    // The URLs are recorded in trigger order: the local help file, the website and a mail link
    // with a subject.
    EXPECT_EQ(shell.opened, (std::vector<QUrl>{QUrl::fromLocalFile(help.fileName()),
                                               QUrl("https://www.qelt-controls.example/"),
                                               QUrl("mailto:info@qelt-controls.example?subject=Quorvex")}));
    // Once the help file exists, no further message is shown.
    EXPECT_EQ(msgb.shown.size(), 1u);
}

TEST_F(MainWindow, HomeWithShiftCtrlAndAltInTheSettingsGridShowsTheDebugWindowAgain)
{
    // Traffic during a download gives the debug window text; it is then shown and closed, so it is
    // hidden but keeps that text.
    window->Link.Running = ConnectionState::Transfer::Download;
    emit control->CadenasTXRX("01 03 00 00 00 0A C5 CD", "");
    window->FrmDebugWindow.show();
    window->FrmDebugWindow.close();
    ASSERT_FALSE(window->FrmDebugWindow.isVisible());

    FlexGrid &grid = *window->FLX_Settings;
    grid.setRows(2);
    grid.setCols(2);
    window->Frame3->show();
    window->show();
    // These are near misses that must not reopen the window: Shift is missing, End is used instead
    // of Home, and the full chord is pressed in the Configuration grid.
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&grid, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(window->FLX_Configuration, Qt::Key_Home,
                    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(window->FrmDebugWindow.isVisible());

    QTest::keyClick(&grid, Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(window->FrmDebugWindow.isVisible());
    // The reopened window still holds the line received before it was closed.
    EXPECT_EQ(window->FrmDebugWindow.Text(), "01 03 00 00 00 0A C5 CD\n");
}

// At rest, with nothing open, the monitor check stops after its first tick; the monitor opened from
// the menu or from the tray turns its item off at once, and once closed the item is on again and
// the check stops.
TEST_F(MainWindow, TheMonitorCheckRestsWhileTheMonitorIsClosedAndTheItemFollowsTheMonitor)
{
    const ClassicTimer &check = window->OnlineSession->TMR_Verifica_monitor;
    // The check counts as running only while it is enabled and has a non-zero interval.
    const auto ticking = [&check] { return check.Enabled() && check.Interval() > 0; };
    QAction &item = *window->Menus->separador4;
    // Waits up to 5000 ms for the check to stop by itself after its first tick with nothing open.
    ASSERT_TRUE(YieldWhile(ticking, 5000));
    EXPECT_EQ(Panel(*window, 3).text(), "RTU: 1");
    EXPECT_TRUE(item.isEnabled());

    // The monitor is opened once from the Transfer menu item and once from the tray menu's action,
    // which is found by its object name.
    QAction *const openings[] = {&item,
                                 window->Tray.MNU_Tray.findChild<QAction *>("MNU_Tray_Monitor_Window")};
    for (QAction *opening : openings) {
        // Labels any failure with the opening that caused it.
        SCOPED_TRACE(opening->objectName().toStdString());
        opening->trigger();
        EXPECT_TRUE(control->FUN_Estado_ModbusMonitor());
        EXPECT_FALSE(item.isEnabled());
        // While the monitor is open, the check runs so it can see the monitor close.
        EXPECT_TRUE(ticking());
        // Closing through the control, not through the window, must still bring the item back once
        // the check notices and stops.
        control->Cierra_Modbus_Monitor();
        EXPECT_TRUE(YieldWhile(ticking, 5000));
        EXPECT_TRUE(item.isEnabled());
    }
}

TEST_F(MainWindow, TheControlsTrafficGoesToTheDebugWindowOnlyDuringATransfer)
{
    // With no transfer running, traffic is ignored.
    emit control->CadenasTXRX("01 03 00 00 00 0A C5 CD", "");
    EXPECT_EQ(window->FrmDebugWindow.Text(), "");

    window->Link.Running = ConnectionState::Transfer::Upload;
    // Text is expected newest first: the download's request at 415 comes before the upload's reply
    // at 411, and that reply comes before the upload's request at 410.
    emit control->CadenasTXRX("01 03 00 00 00 0A C5 CD", "");
    emit control->CadenasTXRX("", "01 03 02 00 07 F9 86");
    // A signal with both strings empty adds no line.
    emit control->CadenasTXRX("", "");
    // Switching straight from one transfer to another goes through None, as the window does
    // between transfers.
    window->Link.Running = ConnectionState::Transfer::None;
    window->Link.Running = ConnectionState::Transfer::Download;
    emit control->CadenasTXRX("01 06 00 01 00 03 98 0B", "");
    window->Link.Running = ConnectionState::Transfer::None;
    // After the transfer ends, this request is dropped, so it does not appear at the top.
    emit control->CadenasTXRX("01 03 00 00 00 0A C5 CD", "");
    EXPECT_EQ(window->FrmDebugWindow.Text(),
              "01 06 00 01 00 03 98 0B\n01 03 02 00 07 F9 86\n01 03 00 00 00 0A C5 CD\n");
}

} // namespace
