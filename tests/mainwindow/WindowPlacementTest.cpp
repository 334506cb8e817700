// Window placement: the first start, the stored sets and how each is checked, a window that would
// be off every screen, saving and restoring run after run, the print previews' and the monitor's
// placement on demand, and the report grid option.
#include "tests/support/AnsweringMsgb.h"
#include "tests/support/FakeTrafficMonitor.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Printers.h"

#include "mainwindow/ReportGridOption.h"
#include "mainwindow/placement/OntoPrimaryScreen.h"
#include "mainwindow/placement/WindowPlacement.h"
#include "platform/SettingsStore.h"
#include "runtime/Twips.h"
#include "tests/support/TemporarySettings.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

using Quad = std::array<std::int32_t, 4>;

// Multiplies each edge by TwipsPerPixel. The offscreen screen is 800 x 800 pixels and 12000 x
// 12000 twips, so one pixel is 15 twips: a 400 x 300 window at 100, 80 becomes 1500, 1200, 6000 x
// 4500.
QRect Twips(const QRect &pixels)
{
    return {pixels.x() * TwipsPerPixel, pixels.y() * TwipsPerPixel, pixels.width() * TwipsPerPixel,
            pixels.height() * TwipsPerPixel};
}

// Reads a stored quad as left, top, width, height, the order in which MonitorPlacement and
// PrintPlacement are compared here.
QRect Rect(const Quad &quad)
{
    return {quad[0], quad[1], quad[2], quad[3]};
}

// One settings value under "Quorvex". It is kept as text so that a case can store a value that is
// not a number, is empty, or carries a unit.
struct Stored {
    const char *section;
    const char *key;
    const char *value;
};

// Writes the values in order, so a later entry for the same section and key replaces an earlier
// one; With relies on this to spoil one value of a valid set.
void Store(const std::vector<Stored> &values)
{
    for (const Stored &value : values)
        SettingsStore::SaveSetting("Quorvex", value.section, value.key, value.value);
}

// All four keys of a set, as the tool writes them.
std::vector<Stored> StoredSet(const char *section, const char *left, const char *top, const char *width,
                              const char *height)
{
    // Left, Top, Width, Height: all four keys, so a set stored this way fully replaces any set
    // stored before under that section.
    return {{section, "Left", left},
            {section, "Top", top},
            {section, "Width", width},
            {section, "Height", height}};
}

// Gives "missing" for an absent key, so a test can tell a key that was never written from one
// written empty.
QString StoredText(const char *section, const char *key)
{
    return SettingsStore::GetSetting("Quorvex", section, key, "missing");
}

// The placement at which a rejected set of the restore cases comes back, whichever section it
// belongs to. The exceptions are the sets too large for 32 bits, which take the main window's
// placement instead.
const QRect RejectedSet(3210, 3075, 6990, 7380);

class Placement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every setting below goes to this temporary store, so runs and tests do not see one
        // another's values.
        ASSERT_TRUE(settings.IsValid());
        // The offscreen platform's one screen; the stored values below are chosen around it.
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
        // 400 x 300 pixels is the 6000 x 4500 twips of `current`, the window's own placement when
        // nothing stored is used.
        window.resize(400, 300);
    }

    // Outer placement in twips; a window that is not shown has no frame.
    QRect WindowTwips() const { return Twips(window.frameGeometry()); }

    // Declared before the window and the placement, so the store exists before they are built and
    // outlives them.
    TemporarySettings settings;
    FakeTrafficMonitor monitor;
    QMainWindow window;
    // Built from the window and the monitor, so it must stay declared after both.
    WindowPlacement placement{window, monitor};
    const QRect current{0, 0, 6000, 4500};
};

// With nothing stored, the window is not moved (Qt::WA_Moved stays unset). The monitor set is
// taken from the monitor, and the print set from the window's own placement.
TEST_F(Placement, FirstStartLeavesTheWindowWhereTheWindowManagerPutsIt)
{
    placement.PRO_Restore_Window_Placement();
    // Unshown, the frame is the geometry: 0, 0, 400 x 300 pixels, which is 0, 0, 6000 x 4500
    // twips.
    EXPECT_EQ(WindowTwips(), current);
    EXPECT_FALSE(window.testAttribute(Qt::WA_Moved));
    EXPECT_EQ(Rect(placement.MonitorPlacement), monitor.placement);
    EXPECT_EQ(Rect(placement.PrintPlacement), current);
}

// One stored state and the three placements, in twips, expected after a restore.
struct RestoreCase {
    const char *name;
    std::vector<Stored> stored;
    QRect window;
    QRect monitor;
    QRect print;
};

// Valid sets of each section; the cases spoil one value of them.
const QRect MainSet(1500, 1200, 9000, 6750);
const QRect MonitorSet(3000, 2250, 7500, 5250);
const QRect PrintSet(600, 450, 10500, 7200);

std::vector<Stored> With(std::vector<Stored> changes)
{
    // The three valid sets go first and the case's changes last, so Store leaves the changed value
    // in place; for example, Left is written as 1500 and then as 12015.
    std::vector<Stored> all = StoredSet("MainWindow", "1500", "1200", "9000", "6750");
    for (const auto &set : {StoredSet("ModbusDialog", "3000", "2250", "7500", "5250"),
                            StoredSet("PrintDialog", "600", "450", "10500", "7200")})
        all.insert(all.end(), set.begin(), set.end());
    all.insert(all.end(), changes.begin(), changes.end());
    return all;
}

// Each case checks that a spoiled value replaces only its own set. A Left of 12015 is past the
// 12000-twip width. " 1.5e3 " reads as 1500, and -0.5 reads as 0. Both 1507.5 and 1508.5 give
// 1508, so ties go to the even number. A Width of 3e9 is past the 32-bit limit of 2147483647.
TEST_F(Placement, RestoresEachSetOrReplacesItWhole)
{
    // The screen is 12000 x 12000 twips; the window's own placement is 0, 0, 6000 x 4500.
    const std::vector<RestoreCase> cases = {
        {"every set stored", With({}), MainSet, MonitorSet, PrintSet},
        {"main Left beyond the screen's width", With({{"MainWindow", "Left", "12015"}}), RejectedSet,
         MonitorSet, PrintSet},
        {"main Top beyond the screen's height", With({{"MainWindow", "Top", "12015"}}), RejectedSet,
         MonitorSet, PrintSet},
        {"negative main Height", With({{"MainWindow", "Height", "-15"}}), RejectedSet, MonitorSet, PrintSet},
        {"monitor value not a number", With({{"ModbusDialog", "Top", "abc"}}), MainSet, RejectedSet,
         PrintSet},
        {"empty print value", With({{"PrintDialog", "Width", ""}}), MainSet, MonitorSet, RejectedSet},
        {"print value with a unit", With({{"PrintDialog", "Left", "600tw"}}), MainSet, MonitorSet,
         RejectedSet},
        {"negative positions are kept",
         With({{"ModbusDialog", "Left", "-3000"}, {"PrintDialog", "Top", "-450"}}),
         MainSet,
         {-3000, 2250, 7500, 5250},
         {600, -450, 10500, 7200}},
        {"numbers as a hand may write them",
         With({{"MainWindow", "Left", " 1.5e3 "},
               {"ModbusDialog", "Left", "-0.5"},
               {"PrintDialog", "Left", "1507.5"},
               {"PrintDialog", "Top", "1508.5"}}),
         MainSet,
         {0, 2250, 7500, 5250},
         {1508, 1508, 10500, 7200}},
        {"a main Width of 0 keeps the window's",
         With({{"MainWindow", "Width", "0"}}),
         {1500, 1200, 6000, 6750},
         MonitorSet,
         PrintSet},
        {"only Left stored",
         {{"MainWindow", "Left", "3000"}},
         {3000, 0, 6000, 4500},
         QRect(1500, 1200, 9000, 6000),
         current},
        // Beyond 32 bits: the window is placed, then both sets become its placement.
        {"print Width too large", With({{"PrintDialog", "Width", "3e9"}}), MainSet, MainSet, MainSet},
        {"main Width too large", With({{"MainWindow", "Width", "1e12"}}), current, current, current},
    };
    for (const RestoreCase &test : cases) {
        SCOPED_TRACE(test.name);
        // Clears every section, so values from the previous case cannot fill the keys this case
        // leaves out.
        for (const char *section : {"MainWindow", "ModbusDialog", "PrintDialog"})
            SettingsStore::DeleteSetting("Quorvex", section);
        Store(test.stored);
        // A new window each time, so a move made in one case does not become the own placement of
        // the next.
        QMainWindow restored;
        restored.resize(400, 300);
        WindowPlacement restoredPlacement(restored, monitor);
        restoredPlacement.PRO_Restore_Window_Placement();
        EXPECT_EQ(Twips(restored.frameGeometry()), test.window);
        EXPECT_EQ(Rect(restoredPlacement.MonitorPlacement), test.monitor);
        EXPECT_EQ(Rect(restoredPlacement.PrintPlacement), test.print);
    }
}

// A window saved off the screens (a monitor since removed, or the far-off place of a minimised
// window) comes back onto the primary screen; one that shows even in part stays where it was.
TEST_F(Placement, AWindowOffEveryScreenComesBackOntoThePrimaryScreen)
{
    // Every case stores all four keys, so the shared window and placement need no clearing between
    // cases.
    const struct {
        const char *name;
        std::vector<Stored> stored;
        QRect window;
    } cases[] = {
        {"far up and left", StoredSet("MainWindow", "-48000", "-48000", "9000", "6000"), {0, 0, 9000, 6000}},
        {"left of the screen",
         StoredSet("MainWindow", "-20000", "1200", "9000", "6000"),
         {0, 1200, 9000, 6000}},
        {"at the screen's right edge",
         StoredSet("MainWindow", "12000", "1200", "9000", "6000"),
         {3000, 1200, 9000, 6000}},
        {"off and larger than the screen",
         StoredSet("MainWindow", "-48000", "150", "30000", "15000"),
         {0, 0, 12000, 12000}},
        {"one pixel on the screen",
         StoredSet("MainWindow", "-8985", "-5985", "9000", "6000"),
         {-8985, -5985, 9000, 6000}},
    };
    // Traced: at Left 12000, Width 9000 the window comes back to 12000 - 9000 = 3000. At -8985 the
    // right edge is at 15 twips, one pixel on the screen, so it stays. A 30000 x 15000 window is
    // cut to the screen's 12000 x 12000.
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        Store(test.stored);
        placement.PRO_Restore_Window_Placement();
        EXPECT_EQ(WindowTwips(), test.window);
    }
}

// The function takes the window, every screen's geometry, and the primary screen's available area,
// and returns the window's new rectangle.
TEST(OntoPrimaryScreen, MovesOnlyAWindowThatNoScreenShows)
{
    // The primary screen, its task bar at the bottom, and a second screen at its right.
    const QRect primary(0, 0, 1920, 1080);
    // 40 pixels less than the screen's height: the task bar's strip.
    const QRect primaryArea(0, 0, 1920, 1040);
    // The second screen spans x 1920 to 3200 and y 0 to 1024.
    const QList<QRect> screens = {primary, QRect(1920, 0, 1280, 1024)};
    const struct {
        const char *name;
        QRect window;
        QRect placed;
    } cases[] = {
        {"on the primary screen", {100, 100, 600, 400}, {100, 100, 600, 400}},
        {"on the second screen", {2000, 100, 600, 400}, {2000, 100, 600, 400}},
        {"across both", {1700, 100, 600, 400}, {1700, 100, 600, 400}},
        {"under the task bar", {100, 1050, 600, 400}, {100, 1050, 600, 400}},
        {"on a removed screen at the left", {-1200, 300, 600, 400}, {0, 300, 600, 400}},
        {"beyond the second screen", {3300, 300, 600, 400}, {1320, 300, 600, 400}},
        {"below the second screen", {2000, 1030, 600, 400}, {1320, 640, 600, 400}},
        {"off and larger than the area", {-5000, -5000, 2500, 1500}, {0, 0, 1920, 1040}},
    };
    // Traced: 3300 is past 3200, so no screen shows that window, and it moves to 1920 - 600 =
    // 1320. At y 1030 it is below the second screen's 1024 and right of the primary screen, so it
    // goes to 1320, 1040 - 400 = 640. At y 1050 on the primary screen it still shows, under the
    // task bar, so it stays.
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(OntoPrimaryScreen(test.window, screens, primaryArea), test.placed);
    }
}

// Main values are converted to twips: 100, 80, 500 x 350 pixels become 1500, 1200, 7500, 5250. The
// monitor's placement is stored as it is, negative Left included.
TEST_F(Placement, SavesTheMainWindowsOuterPlacementAndTheMonitors)
{
    window.setGeometry(100, 80, 500, 350);
    monitor.placement = QRect(-300, 450, 7005, 5010);
    placement.PRO_Save_Window_Placement();
    EXPECT_EQ(StoredText("MainWindow", "Left"), "1500");
    EXPECT_EQ(StoredText("MainWindow", "Top"), "1200");
    EXPECT_EQ(StoredText("MainWindow", "Width"), "7500");
    EXPECT_EQ(StoredText("MainWindow", "Height"), "5250");
    EXPECT_EQ(StoredText("ModbusDialog", "Left"), "-300");
    EXPECT_EQ(StoredText("ModbusDialog", "Top"), "450");
    EXPECT_EQ(StoredText("ModbusDialog", "Width"), "7005");
    EXPECT_EQ(StoredText("ModbusDialog", "Height"), "5010");
}

// Each run is a start of the tool: a new window, restored before it is shown, saved at the end.
TEST_F(Placement, ShownAndSavedRunAfterRunItStaysToThePixel)
{
    // Each value is a whole number of pixels (1515 = 101 x 15, 9045 = 603 x 15), so pixels and
    // twips convert both ways without rounding.
    Store(StoredSet("MainWindow", "1515", "1230", "9045", "6780"));
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        QMainWindow started;
        WindowPlacement startedPlacement(started, monitor);
        // Restored before show(), as at a real start, so the first map already uses the stored
        // placement.
        startedPlacement.PRO_Restore_Window_Placement();
        started.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));
        // Lets pending geometry events arrive before the frame is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(Twips(started.frameGeometry()), QRect(1515, 1230, 9045, 6780));
        startedPlacement.PRO_Save_Window_Placement();
        EXPECT_EQ(StoredText("MainWindow", "Left"), "1515");
        EXPECT_EQ(StoredText("MainWindow", "Top"), "1230");
        EXPECT_EQ(StoredText("MainWindow", "Width"), "9045");
        EXPECT_EQ(StoredText("MainWindow", "Height"), "6780");
    }
}

TEST_F(Placement, DialogPlacementOnDemand)
{
    // 100, 80, 400 x 300 pixels is 1500, 1200, 6000 x 4500 twips: `windowNow`.
    window.setGeometry(100, 80, 400, 300);
    const QRect windowNow(1500, 1200, 6000, 4500);
    // The out-arguments start at -1, so a Which that writes nothing leaves exactly this rectangle.
    const QRect untouched(-1, -1, -1, -1);
    const struct {
        const char *name;
        std::uint8_t which;
        std::vector<Stored> stored;
        QRect returned;
    } cases[] = {
        {"Which 1 gives the print set", 1, With({}), PrintSet},
        {"Which 2 gives the monitor set", 2, With({}), MonitorSet},
        {"Which 0 leaves the arguments", 0, With({}), untouched},
        {"Which 3 leaves the arguments", 3, With({}), untouched},
        {"nothing stored", 1, {}, windowNow},
        {"a key missing", 2, {{"ModbusDialog", "Width", "7500"}}, {1500, 1200, 7500, 4500}},
        {"print Left beyond the screen", 1, With({{"PrintDialog", "Left", "12015"}}), windowNow},
        {"monitor value not a number", 2, With({{"ModbusDialog", "Height", "x"}}), windowNow},
        {"print value rounded", 1, With({{"PrintDialog", "Left", "1507.5"}}), {1508, 450, 10500, 7200}},
        {"print Width too large", 1, With({{"PrintDialog", "Width", "3e9"}}), windowNow},
        {"the print set too large for Which 2", 2, With({{"PrintDialog", "Width", "3e9"}}), MonitorSet},
        {"a bad set for Which 0", 0, With({{"PrintDialog", "Width", "x"}}), untouched},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        for (const char *section : {"MainWindow", "ModbusDialog", "PrintDialog"})
            SettingsStore::DeleteSetting("Quorvex", section);
        Store(test.stored);
        // Which 1 gives the print set and Which 2 the monitor set; other values write nothing. A
        // stored key that is missing takes the window's value, while a bad set gives the whole
        // window placement. Only the asked set is checked, so a bad print set does not affect
        // Which 2.
        std::int32_t left = -1, top = -1, width = -1, height = -1;
        placement.PRO_Get_Dialog_Placement(test.which, left, top, width, height);
        EXPECT_EQ(QRect(left, top, width, height), test.returned);
    }
}

// Any non-zero number stored as Grid checks the option, and so does 1.5. Missing, empty or
// non-numeric text leaves it unchecked, and so do 0 and 0.5.
TEST(ReportGridOption, CheckedFromTheSettingsAndSavedAtEachClick)
{
    TemporarySettings settings;
    AnsweringMsgb msgb;
    ASSERT_TRUE(settings.IsValid());
    const struct {
        const char *stored;
        bool checked;
    } cases[] = {{nullptr, false}, {"1", true},   {"0", false},   {"2", true}, {"-1", true},
                 {"0.5", false},   {"1.5", true}, {"abc", false}, {"", false}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.stored ? test.stored : "missing");
        // Clears the section, so the missing case really has no Grid key.
        SettingsStore::DeleteSetting("Quorvex", "Settings");
        if (test.stored)
            SettingsStore::SaveSetting("Quorvex", "Settings", "Grid", test.stored);
        // A new option for each case, since it reads the setting when it is built.
        ReportGridOption option(msgb);
        EXPECT_EQ(option.MNU_Grid.isChecked(), test.checked);
    }

    SettingsStore::DeleteSetting("Quorvex", "Settings");
    ReportGridOption option(msgb);
    EXPECT_EQ(option.MNU_Grid.text(), "&Show grid  in report");
    // Each click flips the check and saves it at once, as "1" or "0".
    option.MNU_Grid.trigger();
    EXPECT_TRUE(option.MNU_Grid.isChecked());
    EXPECT_EQ(StoredText("Settings", "Grid"), "1");
    option.MNU_Grid.trigger();
    EXPECT_FALSE(option.MNU_Grid.isChecked());
    EXPECT_EQ(StoredText("Settings", "Grid"), "0");
}

TEST(ReportGridOption, AClickThatCannotBeSavedIsTold)
{
    TemporarySettings settings;
    AnsweringMsgb msgb;
    ReportGridOption option(msgb);
    {
        // Within this scope the settings file cannot grow, so the save fails with the system's
        // "File too large"; the limit ends with the scope.
        const FileSizeLimit limit(0);
        option.MNU_Grid.trigger();
    }
    // The failure is reported once. The check stays as clicked, even though it was not saved.
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "The report grid option could not be saved in " +
                                      settings.FilePath("Quorvex/Quorvex.ini") + ": File too large.");
    EXPECT_TRUE(option.MNU_Grid.isChecked());
}

} // namespace
