// Online mode over a scripted control: the entry, the 400 ms refresh with its notice, the Tx/Rx
// indicators and the monitor check, each tick driven by hand; one test lets the timers run.
#include "OnlineHarness.h"

#include "platform/YieldWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <limits>
#include <stdexcept>

namespace
{

// The message-line text that a refresh tick is expected to write while communication is lost.
const QString NoResponse = QStringLiteral("The controller does not respond...");

// Counts the times a window is shown.
class ShowCounter : public QObject
{
public:
    // Counts through an event filter, so a Show event is seen no matter what code shows the
    // window.
    explicit ShowCounter(QObject &watched) { watched.installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // Returning false lets the Show event go on to the window.
        return false;
    }
};

using OnlineModeTest = OnlineHarness;

TEST_F(OnlineModeTest, EntryPollsTheAlwaysBlocksAndStartsTheOnlineTimers)
{
    menus.MNU_Download->setEnabled(true);
    menus.MNU_Upload->setEnabled(true);
    menus.MNU_Disconnect->setEnabled(false);

    // Entry selects the ALWAYS group, starts communication and goes online, in that order. It
    // leaves both online timers enabled, turns Disconnect on and turns Download and Upload off.
    online.PRO_Enter_Online_Mode();

    EXPECT_EQ(control.calls,
              (QStringList{"PRO_Grupo_Modbus_Activo ALWAYS", "Activa_comunicacion", "PRO_online"}));
    EXPECT_EQ(link.ActiveModbusGroup, "ALWAYS");
    EXPECT_TRUE(link.Online);
    EXPECT_TRUE(online.TMR_Actualiza_online.Enabled());
    EXPECT_TRUE(online.TMR_TxRx.Enabled());
    EXPECT_TRUE(menus.MNU_Disconnect->isEnabled());
    EXPECT_FALSE(menus.MNU_Download->isEnabled());
    EXPECT_FALSE(menus.MNU_Upload->isEnabled());
    EXPECT_TRUE(msgb.shown.empty());
}

TEST_F(OnlineModeTest, APortThatWillNotOpenAtTheEntryEndsOfflineWithTheMessage)
{
    // The port fails to open, so entry must undo itself: communication is stopped, the port closed
    // and the control set offline. Menus and the panel go back to their offline states and exactly
    // one error box is shown.
    control.portFails = true;
    menus.MNU_Download->setEnabled(false);
    menus.MNU_Upload->setEnabled(false);
    // Set beforehand so that a stale panel text shows the failure path rewrites it to Offline.
    statusBar.PanelCommunication().setText(QStringLiteral("Upload"));

    EXPECT_NO_THROW(online.PRO_Enter_Online_Mode());

    EXPECT_EQ(control.calls, (QStringList{"PRO_Grupo_Modbus_Activo ALWAYS", "Activa_comunicacion",
                                          "Desactiva_comunicacion", "FUN_Cierra_Puerto", "PRO_offline"}));
    EXPECT_FALSE(link.Online);
    EXPECT_FALSE(online.TMR_Actualiza_online.Enabled());
    EXPECT_FALSE(online.TMR_TxRx.Enabled());
    EXPECT_FALSE(menus.MNU_Disconnect->isEnabled());
    EXPECT_TRUE(menus.MNU_Download->isEnabled());
    EXPECT_TRUE(menus.MNU_Upload->isEnabled());
    EXPECT_EQ(Panel(2), "Offline");
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "Error opening communication port\r\n/dev/ttyUSB0: Permission denied");
    EXPECT_EQ(msgb.shown[0].style, 16);
    EXPECT_EQ(msgb.shown[0].caption, "Config");
}

TEST_F(OnlineModeTest, RefreshTicksShowTheNoticeOncePerLoss)
{
    struct Tick {
        bool lost;
        QString communication;
        QString status;
        bool windowEnabled;
        bool LostComShown;
        bool noticeVisible;
        int noticeShows;
    };
    // Each row is one tick: whether the control reports loss, then the expected communication
    // panel, message line, window state, LostComShown, notice visibility and running count of Show
    // events. Two lost ticks in a row show the notice once; the good tick at row 4 re-arms it, so
    // the loss at row 5 raises the count to 2.
    const Tick ticks[] = {
        {false, "Online", "", false, false, false, 0},
        {true, "Retrying", NoResponse, true, true, true, 1},
        {true, "Retrying", NoResponse, true, true, true, 1},
        {false, "Online", "", false, false, false, 1},
        {true, "Retrying", NoResponse, true, true, true, 2},
    };
    ASSERT_NE(online.Notice(), nullptr);
    ShowCounter notice(*online.Notice());
    link.Online = true;
    int number = 0;
    for (const Tick &tick : ticks) {
        SCOPED_TRACE(++number);
        control.lostCommunication = tick.lost;
        // An upload's start disables the window; retrying gives it back.
        window.setEnabled(false);
        // Cleared so that each tick's panel text comes from that tick alone.
        statusBar.PanelCommunication().clear();

        // The handler is called directly rather than by the timer, and none of the ticks issues a
        // control command, so the call list stays empty.
        online.TMR_Actualiza_online_Timer();

        EXPECT_EQ(Panel(2), tick.communication);
        EXPECT_EQ(Panel(4), tick.status);
        EXPECT_EQ(window.isEnabled(), tick.windowEnabled);
        EXPECT_EQ(link.LostComShown, tick.LostComShown);
        EXPECT_EQ(online.Notice()->isVisible(), tick.noticeVisible);
        EXPECT_EQ(notice.shows, tick.noticeShows);
        EXPECT_TRUE(online.TMR_Actualiza_online.Enabled());
    }
    // Always the block the configuration grid shows.
    EXPECT_EQ(refreshedRows, std::vector<std::int16_t>(std::size(ticks), 2));
    EXPECT_TRUE(control.calls.isEmpty());
}

TEST_F(OnlineModeTest, OkClosesTheNoticeUntilCommunicationWasGoodOnce)
{
    link.Online = true;
    control.lostCommunication = true;
    online.TMR_Actualiza_online_Timer();
    ASSERT_TRUE(online.Notice()->isVisible());

    // Dismissing with OK keeps LostComShown set, so further lost ticks do not bring the notice
    // back. Only a good tick clears the flag and lets the next loss show it again.
    online.Notice()->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    online.TMR_Actualiza_online_Timer();
    online.TMR_Actualiza_online_Timer();

    EXPECT_FALSE(online.Notice()->isVisible());
    EXPECT_TRUE(link.LostComShown);
    EXPECT_EQ(Panel(2), "Retrying");

    control.lostCommunication = false;
    online.TMR_Actualiza_online_Timer();
    control.lostCommunication = true;
    online.TMR_Actualiza_online_Timer();
    EXPECT_TRUE(online.Notice()->isVisible());
}

TEST_F(OnlineModeTest, AGoodTickClearsTheMessageLineOnlyOfItsOwnNotice)
{
    struct Case {
        QString status;
        bool LostComShown;
        QString after;
    };
    // A good tick clears the message line only when it still reads the no-response text and
    // LostComShown says that text came from a loss. In every case the flag ends false.
    const Case cases[] = {
        {NoResponse, true, ""},
        // A write result written since the loss stays.
        {"Value written", true, "Value written"},
        {NoResponse, false, NoResponse},
    };
    link.Online = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        statusBar.PanelStatus().setText(c.status);
        link.LostComShown = c.LostComShown;
        online.TMR_Actualiza_online_Timer();
        EXPECT_EQ(Panel(4), c.after);
        EXPECT_FALSE(link.LostComShown);
    }
}

// While an upload holds the port, a good tick leaves the Upload panel as it is, but a lost tick
// still overwrites it with Retrying.
TEST_F(OnlineModeTest, AnUploadHoldingThePortKeepsItsPanelOnGoodTicks)
{
    link.Online = true;
    link.Running = ConnectionState::Transfer::Upload;
    statusBar.PanelCommunication().setText(QStringLiteral("Upload"));
    online.TMR_Actualiza_online_Timer();
    EXPECT_EQ(Panel(2), "Upload");

    control.lostCommunication = true;
    online.TMR_Actualiza_online_Timer();
    EXPECT_EQ(Panel(2), "Retrying");
}

TEST_F(OnlineModeTest, ARefreshTickOfflineStopsItsTimerAndDoesNothingElse)
{
    // Offline, the tick turns its own timer off and nothing else changes: there is no refresh, no
    // panel text and no notice, even though loss is reported.
    online.TMR_Actualiza_online.setEnabled(true);
    control.lostCommunication = true;
    online.TMR_Actualiza_online_Timer();
    EXPECT_FALSE(online.TMR_Actualiza_online.Enabled());
    EXPECT_TRUE(refreshedRows.empty());
    EXPECT_EQ(Panel(2), "");
    EXPECT_FALSE(online.Notice()->isVisible());
}

TEST_F(OnlineModeTest, AFailingRefreshEndsOnlyItsTick)
{
    // A throwing refresh is contained within its tick. Nothing escapes, the timer keeps running,
    // and the communication panel is left empty even though loss is reported.
    refresh = [](std::int16_t) { throw std::runtime_error("conversion failed"); };
    link.Online = true;
    control.lostCommunication = true;
    EXPECT_NO_THROW(online.TMR_Actualiza_online_Timer());
    EXPECT_TRUE(online.TMR_Actualiza_online.Enabled());
    EXPECT_EQ(Panel(2), "");

    // Offline, the timer is still stopped even though the refresh would throw.
    link.Online = false;
    online.TMR_Actualiza_online.setEnabled(true);
    EXPECT_NO_THROW(online.TMR_Actualiza_online_Timer());
    EXPECT_FALSE(online.TMR_Actualiza_online.Enabled());
}

TEST_F(OnlineModeTest, TxAndRxAreNeverLitTogetherAndACounterThatWrapsCountsOnce)
{
    struct Tick {
        std::int32_t transmitted;
        std::int32_t received;
        QString tx;
        QString rx;
    };
    constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
    // Tx lights when the transmit count changed since the last tick; Rx lights only when the
    // receive count changed on a tick where Tx did not. At row 3 both counts change (5 to 9 and 0
    // to 4): Tx lights and the reply waits. At row 4 nothing new was sent, so Rx lights for the 4.
    // A fall from the highest value to 0, or from 7 to 0, counts as traffic once, and the stored
    // counts end at 0.
    const Tick ticks[] = {
        {0, 0, "", ""},
        {5, 0, "Tx", ""},
        // A reply counted during a "Tx" tick waits for a tick without requests.
        {9, 4, "Tx", ""},
        {9, 4, "", "Rx"},
        {9, 4, "", ""},
        {9, 7, "", "Rx"},
        {Highest, 7, "Tx", ""},
        // Wrapped or cleared in the monitor window: traffic once.
        {0, 7, "Tx", ""},
        {0, 0, "", "Rx"},
        {0, 0, "", ""},
    };
    link.Online = true;
    int number = 0;
    for (const Tick &tick : ticks) {
        SCOPED_TRACE(++number);
        control.transmitted = tick.transmitted;
        control.received = tick.received;
        online.TMR_TxRx_Timer();
        EXPECT_EQ(Panel(5), tick.tx);
        EXPECT_EQ(Panel(6), tick.rx);
        EXPECT_TRUE(online.TMR_TxRx.Enabled());
    }
    EXPECT_EQ(online.LastTxCount, 0);
    EXPECT_EQ(online.LastRxCount, 0);
}

TEST_F(OnlineModeTest, TheIndicatorTickYieldsOnceOnlineOrNot)
{
    for (const bool isOnline : {true, false}) {
        SCOPED_TRACE(isOnline);
        link.Online = isOnline;
        control.transmitted = 3;
        statusBar.PanelTx().setText(QStringLiteral("left"));
        bool yielded = false;
        // Posted before the tick, so it runs only if the tick processes pending events. Offline,
        // the tick still processes them, but it stops its timer and leaves the Tx panel as it was.
        QMetaObject::invokeMethod(
            &window, [&yielded] { yielded = true; }, Qt::QueuedConnection);

        online.TMR_TxRx_Timer();

        EXPECT_TRUE(yielded);
        EXPECT_EQ(online.TMR_TxRx.Enabled(), isOnline);
        EXPECT_EQ(Panel(5), isOnline ? "Tx" : "left");
    }
}

TEST_F(OnlineModeTest, TheMonitorItemIsOffOnlyWhileTheMonitorIsOpenAndVisible)
{
    struct Case {
        bool open;
        bool visible;
        bool itemEnabled;
    };
    // The item is disabled only when the monitor is both open and visible. Each case starts the
    // item in the opposite state, so a tick that skipped the update would fail.
    const Case cases[] = {
        {false, false, true}, {true, false, true}, {true, true, false}, {false, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << c.visible);
        control.monitorOpen = c.open;
        control.monitorVisible = c.visible;
        menus.separador4->setEnabled(!c.itemEnabled);
        online.TMR_Verifica_monitor_Timer();
        EXPECT_EQ(menus.separador4->isEnabled(), c.itemEnabled);
        EXPECT_TRUE(online.TMR_Verifica_monitor.Enabled());
    }
}

TEST_F(OnlineModeTest, TheMonitorCheckShowsAPositiveSlaveNumber)
{
    struct Case {
        QString rtu;
        QString before;
        QString after;
    };
    // Only a positive slave number is shown; zero, a negative number or empty text leaves the
    // previous panel. The last case shows the comparison is made after trimming, so "RTU: 12 "
    // with its trailing space is left as it is.
    const Case cases[] = {
        {"7", "", "RTU: 7"},
        {"12", "RTU: 3", "RTU: 12"},
        {"0", "RTU: 3", "RTU: 3"},
        {"-2", "RTU: 3", "RTU: 3"},
        {"", "RTU: 3", "RTU: 3"},
        // Rewritten only when the trimmed text differs.
        {"12", "RTU: 12 ", "RTU: 12 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rtu.toStdString());
        control.rtu = c.rtu;
        statusBar.PanelRTU().setText(c.before);
        online.TMR_Verifica_monitor_Timer();
        EXPECT_EQ(Panel(3), c.after);
    }
}

TEST_F(OnlineModeTest, TheTimersDriveTheTicksUntilDisconnect)
{
    control.transmitted = 1;
    online.TMR_Verifica_monitor.setEnabled(true);
    online.PRO_Enter_Online_Mode();

    // With the real timers running, waits up to 5000 for two refreshes and a filled slave-number
    // panel.
    EXPECT_TRUE(YieldWhile([&] { return refreshedRows.size() < 2 || Panel(3).isEmpty(); }, 5000));
    EXPECT_EQ(Panel(2), "Online");
    EXPECT_EQ(online.LastTxCount, 1);
    EXPECT_EQ(Panel(3), "RTU: 1");

    // After disconnect, the online timers are expected to stop. Over 500 more, the refresh count
    // stays the same and the Tx count stays at 1 although the control now reports 2, while the
    // monitor check stays enabled.
    connection.MNU_Disconnect_Click();
    const std::size_t refreshes = refreshedRows.size();
    control.transmitted = 2;
    YieldFor(500);
    EXPECT_EQ(refreshedRows.size(), refreshes);
    EXPECT_EQ(online.LastTxCount, 1);
    EXPECT_TRUE(online.TMR_Verifica_monitor.Enabled());
}

// The check ticks only while its answer can change on its own: the control holds the monitor, or
// its traffic flows (a start of communication applies the stored slave number). The commands that
// open the monitor or set the slave number check at once.
TEST_F(OnlineModeTest, TheMonitorCheckTicksOnlyWhileItsAnswerCanChange)
{
    const ClassicTimer &check = online.TMR_Verifica_monitor;
    // Both conditions are required, so a check stopped by either means counts as not ticking.
    const auto ticking = [&check] { return check.Enabled() && check.Interval() > 0; };
    const auto tick = [&](bool open, bool visible) {
        control.monitorOpen = open;
        control.monitorVisible = visible;
        online.TMR_Verifica_monitor_Timer();
    };
    QAction &item = *menus.separador4;
    online.TMR_Verifica_monitor.setEnabled(true);

    // With the monitor closed and no traffic, the check shows the slave number and then stops
    // itself.
    tick(false, false);
    EXPECT_FALSE(ticking());
    EXPECT_EQ(Panel(3), "RTU: 1");

    // Opening the monitor disables its item and starts the check at once.
    connection.separador4_Click();
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(ticking());
    struct Step {
        const char *name;
        bool open;
        bool visible;
        bool itemEnabled;
        bool ticks;
    };
    // Hidden or shown again, the control still holds the monitor, so the check keeps ticking; once
    // the monitor is closed, the check stops.
    const Step steps[] = {{"hidden", true, false, true, true},
                          {"shown again", true, true, false, true},
                          {"closed", false, false, true, false}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        tick(step.open, step.visible);
        EXPECT_EQ(item.isEnabled(), step.itemEnabled);
        EXPECT_EQ(ticking(), step.ticks);
    }

    control.rtu = QStringLiteral("9");
    // Port settings show the new slave number at once and do not restart the check.
    connection.MNU_Port_Settings_Click();
    EXPECT_EQ(Panel(3), "RTU: 9");
    EXPECT_FALSE(ticking());

    control.rtu = QStringLiteral("12");
    // Transmit traffic restarts the check, but the panel update arrives through the event loop, so
    // the test yields until it appears.
    control.RaiseCadenasTXRX(QStringLiteral("01 03 00 00 00 0A C5 CD"), QString());
    EXPECT_TRUE(YieldWhile([&] { return Panel(3) != "RTU: 12"; }, 5000));
    EXPECT_TRUE(ticking());
    control.RaiseCadenasTXRX(QString(), QStringLiteral("01 03 02 00 07 F9 86"));
    // Delivers anything the received string posted before the idle ticks run.
    QCoreApplication::sendPostedEvents();
    // The first tick without new traffic keeps the check going; the second one stops it.
    tick(false, false);
    EXPECT_TRUE(ticking());
    tick(false, false);
    EXPECT_FALSE(ticking());
}

TEST_F(OnlineModeTest, TheNoticeIsOneModelessWindowOverTheMainWindowWithItsTextsInFull)
{
    link.Online = true;
    control.lostCommunication = true;
    online.TMR_Actualiza_online_Timer();

    LostCom *notice = online.Notice();
    ASSERT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->parentWidget(), &window);
    EXPECT_TRUE(notice->isWindow());
    EXPECT_FALSE(notice->isModal());
    EXPECT_EQ(notice->windowTitle(), "About Communication....");
    EXPECT_EQ(window.findChildren<LostCom *>().size(), 1);
    auto *label = notice->findChild<QLabel *>(QStringLiteral("Label1"));
    auto *ok = notice->findChild<QPushButton *>(QStringLiteral("OKButton"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(label->text(), "Lost communication to device...");
    EXPECT_EQ(ok->text(), "OK");
    // The label and button are at least as wide as their size hints, and the label's bottom-right
    // corner lies inside the notice, so no text is cut off.
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GE(ok->width(), ok->sizeHint().width());
    EXPECT_TRUE(notice->rect().contains(label->mapTo(notice, label->rect().bottomRight())));
}

} // namespace
