// The tray: switching the option with and without a tray, minimising into it, the icon's double
// click and right click and the tray menu, each over the states of the main window and the monitor.
#include "tests/support/AnsweringMsgb.h"
#include "tests/support/FakeTrafficMonitor.h"
#include "tests/support/FakeTray.h"
#include "tests/support/Printers.h"
#include "tests/support/TrayTestWindow.h"

#include "mainwindow/placement/SystemTray.h"
#include "mainwindow/placement/WindowTray.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Each test starts with a shown, exposed window and the option off, using fake tray, monitor and
// message boxes that record what they are asked to do.
class Tray : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Gives the test window a link to the tray object under test.
        window.tray = &tray;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void TrayModeOn()
    {
        // Calls the handler directly. It also reports Minimize_to_tray to the monitor, and that
        // record is cleared so each case compares only its own calls.
        tray.MNU_Minimizetotray_Click();
        ASSERT_TRUE(tray.TrayMode());
        monitor.calls.clear();
    }

    // Minimised with the option on, the window is in the tray once the minimising is done.
    void MinimiseToTheTray()
    {
        // The window is minimised at once but hidden only once events run, so the events are
        // processed before checking.
        tray.MNU_Minimize_Click();
        QCoreApplication::processEvents();
        ASSERT_FALSE(window.isVisible());
        // Drops the Esconde_ModbusMonitor call this minimising makes.
        monitor.calls.clear();
    }

    // Shown normal, as it is once a click has brought it back from the tray and it is on the screen.
    void BackOnScreen()
    {
        window.showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // held means a monitor exists and shown means it is visible; MonitorState::None gives held
    // false.
    void Monitor(bool held, bool shown)
    {
        monitor.held = held;
        monitor.shown = shown;
    }

    // Visible and neither minimised, maximised nor full screen.
    bool ShownNormal() const { return window.isVisible() && window.windowState() == Qt::WindowNoState; }

    AnsweringMsgb msgb;
    FakeTrafficMonitor monitor;
    FakeTray icon;
    TrayTestWindow window;
    // Declared last, because it is built from the window, icon, monitor and message box.
    WindowTray tray{window, icon, monitor, msgb};
};

TEST_F(Tray, WindowsMenuItems)
{
    EXPECT_EQ(tray.MNU_Minimize.text(), "&Minimize");
    EXPECT_EQ(tray.MNU_Minimizetotray.text(), "Minimize to &tray");
    EXPECT_FALSE(tray.MNU_Minimizetotray.isChecked());
    QStringList items;
    for (const QAction *item : tray.MNU_Tray.actions())
        items << item->text();
    // The tray menu's three items, in this order.
    EXPECT_EQ(items, QStringList({"All", "Application Window", "Monitor Window"}));
}

TEST_F(Tray, TheOptionShowsTheIconAndTakesTheMonitorAlong)
{
    // A real icon, so the cache keys can show the tray received the window's own icon.
    window.setWindowIcon(QIcon(QPixmap(16, 16)));
    tray.MNU_Minimizetotray.trigger();
    EXPECT_TRUE(tray.TrayMode());
    EXPECT_TRUE(tray.MNU_Minimizetotray.isChecked());
    EXPECT_TRUE(icon.shown);
    EXPECT_EQ(icon.shownTip, "Quorvex software");
    EXPECT_EQ(icon.shownIcon.cacheKey(), window.windowIcon().cacheKey());
    // Turning the option on also tells the monitor; turning it off adds Quita_Minimize_to_tray,
    // and neither step shows a message.
    EXPECT_EQ(monitor.calls, Calls({"Minimize_to_tray"}));

    tray.MNU_Minimizetotray.trigger();
    EXPECT_FALSE(tray.TrayMode());
    EXPECT_FALSE(tray.MNU_Minimizetotray.isChecked());
    EXPECT_FALSE(icon.shown);
    EXPECT_EQ(monitor.calls, Calls({"Minimize_to_tray", "Quita_Minimize_to_tray"}));
    EXPECT_TRUE(msgb.shown.empty());
}

// Without a tray the option stays off, so minimising leaves the window where the user finds it.
TEST_F(Tray, WithoutATrayTheOptionStaysOff)
{
    // The fake tray reports that none is available.
    icon.available = false;
    tray.MNU_Minimizetotray.trigger();
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "Unable to add icon to system tray!");
    EXPECT_EQ(msgb.shown[0].style, 16);
    EXPECT_EQ(msgb.shown[0].caption, "Quorvex");
    EXPECT_FALSE(tray.TrayMode());
    EXPECT_FALSE(tray.MNU_Minimizetotray.isChecked());
    EXPECT_TRUE(monitor.calls.empty());

    tray.MNU_Minimize_Click();
    QCoreApplication::processEvents();
    // Without tray mode the window is only minimised and stays visible, and the monitor is left
    // alone.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(monitor.calls.empty());
}

// The offscreen desktop, like a desktop without a notification area, has no tray.
TEST_F(Tray, TheSystemTrayRefusesTheIconWhereTheDesktopHasNoTray)
{
    // The real tray on the offscreen platform refuses the icon, with the same single message.
    SystemTray systemTray;
    WindowTray trayOnSystem(window, systemTray, monitor, msgb);
    trayOnSystem.MNU_Minimizetotray_Click();
    EXPECT_FALSE(trayOnSystem.TrayMode());
    EXPECT_EQ(msgb.shown.size(), 1u);
}

TEST_F(Tray, MinimisingWithTheOptionOnHidesTheWindowAndTheMonitor)
{
    TrayModeOn();
    tray.MNU_Minimize_Click();
    // Minimised at once; it is hidden, and the monitor with it, only after events run.
    EXPECT_TRUE(window.isMinimized());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(monitor.calls, Calls({"Esconde_ModbusMonitor"}));
}

TEST_F(Tray, MinimisingWithTheOptionOffHidesNothing)
{
    tray.MNU_Minimize_Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(monitor.calls.empty());
}

TEST_F(Tray, AWindowRestoredBeforeTheMinimisingIsDoneStaysShown)
{
    TrayModeOn();
    tray.MNU_Minimize_Click();
    // Restored before the pending hide runs: the hide then does nothing, and the monitor is not
    // hidden.
    window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ShownNormal());
    EXPECT_TRUE(monitor.calls.empty());
}

// What a window manager may do on X11, done here by hand: take back the minimised state of the
// hidden window, and map a window that comes back from the tray minimised, as it last had it.
TEST_F(Tray, AWindowInTheTrayStaysMinimised)
{
    TrayModeOn();
    MinimiseToTheTray();
    // Clearing the state by hand does not stick: the hidden window reads as minimised again, and a
    // right click still opens the menu once.
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(window.isMinimized());
    EXPECT_FALSE(window.isVisible());
    emit icon.RightClicked();
    EXPECT_EQ(icon.popUps, 1);
}

TEST_F(Tray, AWindowThatComesBackMinimisedIsRestoredAgain)
{
    TrayModeOn();
    MinimiseToTheTray();
    // The window comes back minimised, as a window manager may map it; after events it is shown
    // normal again, with no monitor call.
    emit icon.DoubleClicked();
    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ShownNormal());
    EXPECT_TRUE(monitor.calls.empty());
}

// Whether the monitor does not exist, is visible, or exists but is hidden.
enum class MonitorState { None, Shown, Hidden };

// One icon state: whether the window is in the tray, the monitor's state, whether a right click
// opens the tray menu, and the monitor calls a double click makes.
struct IconCase {
    const char *name;
    bool inTray;
    MonitorState monitor;
    bool popsUp;
    Calls doubleClickCalls;
};

// A right click opens the menu unless the window is on screen and the monitor is shown or absent.
// A double click always leaves the window shown normal, and it shows the monitor only if the
// window was in the tray with the monitor hidden.
TEST_F(Tray, IconClicks)
{
    // The option is on in every case: without it there is no icon to click.
    const std::vector<IconCase> cases = {
        {"in the tray, monitor hidden with it", true, MonitorState::Hidden, true, {"Visible_ModbusMonitor"}},
        {"in the tray, no monitor", true, MonitorState::None, true, {}},
        {"in the tray, monitor shown", true, MonitorState::Shown, true, {}},
        {"on screen, monitor hidden", false, MonitorState::Hidden, true, {}},
        {"on screen, monitor shown", false, MonitorState::Shown, false, {}},
        {"on screen, no monitor", false, MonitorState::None, false, {}},
    };
    TrayModeOn();
    for (const IconCase &test : cases) {
        SCOPED_TRACE(test.name);
        // Back on screen first, so each case starts the same way whatever the previous case left.
        BackOnScreen();
        if (test.inTray)
            MinimiseToTheTray();
        Monitor(test.monitor != MonitorState::None, test.monitor == MonitorState::Shown);

        // Cleared, so each case sees only its own pop-up.
        icon.poppedUp = nullptr;
        emit icon.RightClicked();
        EXPECT_EQ(icon.poppedUp, test.popsUp ? &tray.MNU_Tray : nullptr);
        EXPECT_EQ(window.isVisible(), !test.inTray) << "a right click shows nothing by itself";

        emit icon.DoubleClicked();
        EXPECT_TRUE(ShownNormal());
        EXPECT_EQ(monitor.calls, test.doubleClickCalls);
        monitor.calls.clear();
    }
}

// While the tray menu is open its loop serves events; a double click then changes nothing.
TEST_F(Tray, AClickWhileTheTrayMenuIsOpenIsIgnored)
{
    TrayModeOn();
    MinimiseToTheTray();
    Monitor(true, false);
    // Runs inside the menu's loop, as a click would arrive while the menu is open.
    icon.whilePoppedUp = [this] { emit icon.DoubleClicked(); };
    emit icon.RightClicked();
    EXPECT_EQ(icon.popUps, 1);
    // The click during the pop-up neither shows the window nor calls the monitor; the same click
    // afterwards restores the window.
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(monitor.calls.empty());

    icon.whilePoppedUp = nullptr;
    emit icon.DoubleClicked();
    EXPECT_TRUE(ShownNormal());
}

struct MenuCase {
    const char *name;
    // The tray handler this case calls directly.
    void (WindowTray::*item)();
    bool inTray;
    MonitorState monitor;
    bool windowShown;
    Calls calls;
};

TEST_F(Tray, TrayMenu)
{
    using W = WindowTray;
    // All shows the window and a hidden monitor. Application Window shows only the window. Monitor
    // Window leaves the window in the tray, shows a hidden monitor, leaves a shown one as it is,
    // and creates a monitor that does not exist yet (DLG_Modbus_monitor).
    const std::vector<MenuCase> cases = {
        {"All, both hidden",
         &W::MNU_Tray_All_Click,
         true,
         MonitorState::Hidden,
         true,
         {"Visible_ModbusMonitor"}},
        {"All, no monitor", &W::MNU_Tray_All_Click, true, MonitorState::None, true, {}},
        {"All, both shown", &W::MNU_Tray_All_Click, false, MonitorState::Shown, true, {}},
        {"All, window shown, monitor hidden",
         &W::MNU_Tray_All_Click,
         false,
         MonitorState::Hidden,
         true,
         {"Visible_ModbusMonitor"}},
        {"Application Window", &W::MNU_Tray_Application_Window_Click, true, MonitorState::Hidden, true, {}},
        {"Monitor Window, monitor hidden",
         &W::MNU_Tray_Monitor_Window_Click,
         true,
         MonitorState::Hidden,
         false,
         {"Visible_ModbusMonitor"}},
        {"Monitor Window, monitor shown",
         &W::MNU_Tray_Monitor_Window_Click,
         true,
         MonitorState::Shown,
         false,
         {}},
        {"Monitor Window, no monitor",
         &W::MNU_Tray_Monitor_Window_Click,
         true,
         MonitorState::None,
         false,
         {"DLG_Modbus_monitor"}},
    };
    TrayModeOn();
    for (const MenuCase &test : cases) {
        SCOPED_TRACE(test.name);
        BackOnScreen();
        if (test.inTray)
            MinimiseToTheTray();
        Monitor(test.monitor != MonitorState::None, test.monitor == MonitorState::Shown);
        (tray.*test.item)();
        EXPECT_EQ(ShownNormal(), test.windowShown);
        EXPECT_EQ(monitor.calls, test.calls);
        monitor.calls.clear();
    }
}

TEST_F(Tray, TheTrayMenusItemsRunTheirCommands)
{
    TrayModeOn();
    MinimiseToTheTray();
    // The items are found by object name, which shows each carries its name and runs the same
    // handler as the direct calls above.
    tray.MNU_Tray.findChild<QAction *>("MNU_Tray_Monitor_Window")->trigger();
    EXPECT_EQ(monitor.calls, Calls({"DLG_Modbus_monitor"}));
    EXPECT_FALSE(window.isVisible());
    tray.MNU_Tray.findChild<QAction *>("MNU_Tray_Application_Window")->trigger();
    EXPECT_TRUE(ShownNormal());
}

} // namespace
