// The traffic monitor under a real window manager: where it opens again, and hiding it for the tray.
#include "tests/support/WindowTestSupport.h"

#include "runtime/Twips.h"
#include "tests/desktop/WindowManagerStates.h"
#include "tests/support/WindowManagerSync.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace
{

constexpr int WaitMs = 5000;

class MonitorOnDesktop : public ControlWindowsTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through tests/desktop/on_desktop.sh";
        ControlWindowsTest::SetUp();
        ControlWindows::LoadMonitor();
    }

    static TrafficMonitorWindow &Monitor() { return ControlWindows::Monitor(); }

    static QRect SavedPlacement()
    {
        const Declara &state = declara();
        return {state.Left_Modbus_Dialog, state.Top_Modbus_Dialog, state.Width_Modbus_Dialog,
                state.Height_Modbus_Dialog};
    }

    // The window manager has framed the shown window.
    static bool Framed(const QWidget &window)
    {
        const QWindow *handle = window.windowHandle();
        return window.isVisible() && handle && handle->isExposed() && !handle->frameMargins().isNull();
    }

    // The outer geometry in twips, as the window system has it.
    static QRect Outer(const QWidget &window)
    {
        const QRect pixels = window.windowHandle() ? window.windowHandle()->frameGeometry() : QRect();
        return {pixels.x() * TwipsPerPixel, pixels.y() * TwipsPerPixel, pixels.width() * TwipsPerPixel,
                pixels.height() * TwipsPerPixel};
    }

    // Waits until the window manager has framed the monitor at the given outer geometry.
    static bool SettlesAt(const QRect &twips)
    {
        const bool settled =
            QTest::qWaitFor([&twips] { return Framed(Monitor()) && Outer(Monitor()) == twips; }, WaitMs);
        EXPECT_EQ(Outer(Monitor()), twips);
        return settled;
    }
};

TEST_F(MonitorOnDesktop, OpensAgainAtItsSavedPlacementRunAfterRun)
{
    const QRect placement(1500, 1200, 10500, 6000);
    ControlWindows::DLG_Modbus_monitor(placement.x(), placement.y(), placement.width(), placement.height());
    ASSERT_TRUE(SettlesAt(placement));
    for (int run = 1; run <= 4; ++run) {
        SCOPED_TRACE(run);
        ControlWindows::Cierra_Modbus_Monitor();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QRect saved = SavedPlacement();
        EXPECT_EQ(saved, placement);
        // The host keeps the placement and gives it back; with no placement given the saved one serves.
        if (run % 2)
            ControlWindows::DLG_Modbus_monitor(saved.x(), saved.y(), saved.width(), saved.height());
        else
            ControlWindows::DLG_Modbus_monitor(0, 0, 0, 0);
        EXPECT_TRUE(SettlesAt(placement));
    }
}

// Shown at a placement and framed, as the host shows it.
class TrayOnDesktop : public MonitorOnDesktop
{
protected:
    void SetUp() override
    {
        MonitorOnDesktop::SetUp();
        ControlWindows::DLG_Modbus_monitor(Placement.x(), Placement.y(), Placement.width(),
                                           Placement.height());
        ASSERT_TRUE(SettlesAt(Placement));
    }

    static void LetTheWindowManagerCatchUp() { ::LetTheWindowManagerCatchUp(2, WaitMs); }

    // Shown in the normal state, framed where it was, and staying so.
    static void ExpectShownNormal()
    {
        EXPECT_TRUE(SettlesAt(Placement));
        LetTheWindowManagerCatchUp();
        EXPECT_TRUE(ControlWindows::FUN_Estado_ModbusMonitor());
        EXPECT_FALSE(Monitor().isMinimized());
        EXPECT_TRUE(Framed(Monitor()));
        EXPECT_EQ(Outer(Monitor()), Placement);
        EXPECT_EQ(SavedPlacement(), Placement);
    }

    static bool WaitUntilShown(bool shown)
    {
        return QTest::qWaitFor([shown] { return ControlWindows::FUN_Estado_ModbusMonitor() == shown; },
                               WaitMs);
    }

    // The user minimises it through the window manager.
    static void MinimiseAsTheUserDoes()
    {
        Monitor().showMinimized();
        LetTheWindowManagerCatchUp();
    }

    static inline const QRect Placement{1500, 1200, 10500, 6000};
};

TEST_F(TrayOnDesktop, MinimisedInTrayModeItHidesAndShowsAgainNormal)
{
    ControlWindows::Minimize_to_tray();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MinimiseAsTheUserDoes();
        EXPECT_TRUE(WaitUntilShown(false));
        ControlWindows::Visible_ModbusMonitor();
        ExpectShownNormal();
    }
}

// The window hears of the window manager's minimise only once hidden for the tray, and of its
// letting go of the hidden window later still: it reads as not minimised, yet still asks to be
// mapped minimised as it was when hidden. It shows normal all the same, and stays so.
TEST_F(TrayOnDesktop, ShownAgainNormalThoughTheHiddenWindowReadsNotMinimised)
{
    ControlWindows::Minimize_to_tray();
    MinimiseAsTheUserDoes();
    ASSERT_TRUE(WaitUntilShown(false));
    LetTheWindowManagerCatchUp();
    WindowManagerStates states(Monitor());
    states.Iconic();
    // The window reads the states in the order it is told of them: before the probes show.
    LetTheWindowManagerCatchUp();
    states.Withdrawn();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Monitor().isMinimized(); }, WaitMs));
    ControlWindows::Visible_ModbusMonitor();
    ExpectShownNormal();
}

// The host shows it again before the window manager has done the minimising.
TEST_F(TrayOnDesktop, ShownAgainRightAfterMinimisingItStaysShown)
{
    ControlWindows::Minimize_to_tray();
    Monitor().showMinimized();
    ControlWindows::Visible_ModbusMonitor();
    ExpectShownNormal();
}

TEST_F(TrayOnDesktop, HiddenByTheHostItShowsAgainNormal)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ControlWindows::Esconde_ModbusMonitor();
        LetTheWindowManagerCatchUp();
        EXPECT_FALSE(ControlWindows::FUN_Estado_ModbusMonitor());
        ControlWindows::Visible_ModbusMonitor();
        ExpectShownNormal();
    }
}

// Leaving tray mode shows a window hidden for the tray, however long ago it was hidden and
// whatever the window manager made of its state meanwhile.
TEST_F(TrayOnDesktop, LeavingTrayModeShowsTheWindowHiddenForTheTray)
{
    ControlWindows::Esconde_ModbusMonitor();
    LetTheWindowManagerCatchUp();
    ControlWindows::Quita_Minimize_to_tray();
    EXPECT_TRUE(WaitUntilShown(true));

    ControlWindows::Visible_ModbusMonitor();
    ExpectShownNormal();
    ControlWindows::Minimize_to_tray();
    MinimiseAsTheUserDoes();
    EXPECT_TRUE(WaitUntilShown(false));
    LetTheWindowManagerCatchUp();
    ControlWindows::Quita_Minimize_to_tray();
    EXPECT_TRUE(WaitUntilShown(true));
    LetTheWindowManagerCatchUp();
    EXPECT_TRUE(ControlWindows::FUN_Estado_ModbusMonitor());

    ControlWindows::Visible_ModbusMonitor();
    ExpectShownNormal();
}

// Tray mode hides a window minimised before it came, and leaves a shown one alone.
TEST_F(TrayOnDesktop, TrayModeHidesOnlyAMinimisedWindow)
{
    ControlWindows::Minimize_to_tray();
    ControlWindows::Quita_Minimize_to_tray();
    ExpectShownNormal();

    MinimiseAsTheUserDoes();
    EXPECT_TRUE(ControlWindows::FUN_Estado_ModbusMonitor());
    ControlWindows::Minimize_to_tray();
    EXPECT_FALSE(ControlWindows::FUN_Estado_ModbusMonitor());
    LetTheWindowManagerCatchUp();
    EXPECT_FALSE(ControlWindows::FUN_Estado_ModbusMonitor());
    ControlWindows::Visible_ModbusMonitor();
    ExpectShownNormal();
}

} // namespace
