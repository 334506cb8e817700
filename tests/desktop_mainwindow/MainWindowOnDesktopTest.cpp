// The main window under a real window manager: where it opens again run after run, and minimising
// it to the tray and bringing it back.
#include "tests/support/AnsweringMsgb.h"
#include "tests/support/FakeTrafficMonitor.h"
#include "tests/support/FakeTray.h"
#include "tests/support/Printers.h"
#include "tests/support/TrayTestWindow.h"

#include "mainwindow/placement/WindowPlacement.h"
#include "platform/SettingsStore.h"
#include "runtime/Twips.h"
#include "tests/support/TemporarySettings.h"
#include "tests/support/WindowManagerSync.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

constexpr int WaitMs = 5000;

// The window manager has framed the shown window.
bool Framed(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return window.isVisible() && handle && handle->isExposed() && !handle->frameMargins().isNull();
}

// The outer geometry in twips, as the window system has it.
QRect Outer(const QWidget &window)
{
    const QRect pixels = window.windowHandle() ? window.windowHandle()->frameGeometry() : QRect();
    return {pixels.x() * TwipsPerPixel, pixels.y() * TwipsPerPixel, pixels.width() * TwipsPerPixel,
            pixels.height() * TwipsPerPixel};
}

QRect SavedPlacement()
{
    const auto read = [](const char *key) {
        return SettingsStore::GetSetting("Quorvex", "MainWindow", key).toInt();
    };
    return {read("Left"), read("Top"), read("Width"), read("Height")};
}

class MainWindowOnDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through tests/desktop/on_desktop.sh";
        ASSERT_TRUE(settings.IsValid());
        for (const auto &[key, value] :
             {std::pair{"Left", "1500"}, {"Top", "1200"}, {"Width", "9000"}, {"Height", "6000"}})
            SettingsStore::SaveSetting("Quorvex", "MainWindow", key, value);
    }

    // Waits until the window manager has framed the window at the placement.
    static bool SettlesAtPlacement(const QWidget &window)
    {
        const bool settled =
            QTest::qWaitFor([&window] { return Framed(window) && Outer(window) == Placement; }, WaitMs);
        EXPECT_EQ(Outer(window), Placement);
        return settled;
    }

    // As the window manager has before a user acts again.
    static void LetTheWindowManagerCatchUp() { ::LetTheWindowManagerCatchUp(1, WaitMs); }

    static inline const QRect Placement{1500, 1200, 9000, 6000};
    TemporarySettings settings;
    FakeTrafficMonitor monitor;
};

// Each run is a start of the tool: a new window, restored before it is shown, saved at the end.
TEST_F(MainWindowOnDesktop, OpensWhereItWasRunAfterRunWithoutGrowingByItsFrame)
{
    for (int run = 1; run <= 4; ++run) {
        SCOPED_TRACE(run);
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("Quorvex")));
        WindowPlacement placement(window, monitor);
        placement.PRO_Restore_Window_Placement();
        window.show();
        EXPECT_TRUE(SettlesAtPlacement(window));
        placement.PRO_Save_Window_Placement();
        EXPECT_EQ(SavedPlacement(), Placement);
    }
}

TEST_F(MainWindowOnDesktop, MinimisedToTheTrayItComesBackWhereItWas)
{
    TrayTestWindow window;
    FakeTray icon;
    AnsweringMsgb msgb;
    WindowTray tray(window, icon, monitor, msgb);
    window.tray = &tray;
    WindowPlacement placement(window, monitor);
    placement.PRO_Restore_Window_Placement();
    window.show();
    ASSERT_TRUE(SettlesAtPlacement(window));
    tray.MNU_Minimizetotray_Click();
    ASSERT_TRUE(tray.TrayMode());
    monitor.held = true;
    monitor.shown = true;

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        monitor.calls.clear();
        tray.MNU_Minimize_Click();
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }, WaitMs));
        EXPECT_EQ(monitor.calls, std::vector<std::string>({"Esconde_ModbusMonitor"}));

        // Hidden in the tray, the window still counts as minimised: the icon's menu opens.
        icon.poppedUp = nullptr;
        emit icon.RightClicked();
        EXPECT_EQ(icon.poppedUp, &tray.MNU_Tray);

        emit icon.DoubleClicked();
        EXPECT_TRUE(SettlesAtPlacement(window));
        LetTheWindowManagerCatchUp();
        EXPECT_FALSE(window.isMinimized());
        EXPECT_EQ(monitor.calls,
                  std::vector<std::string>({"Esconde_ModbusMonitor", "Visible_ModbusMonitor"}));
    }
}

} // namespace
