// The traffic monitor and the status window fed by the control polling the pty peer.
#include "ControlOnPeer.h"
#include "tests/support/WindowTestSupport.h"

#include "modbusmaster/LibraryPath.h"
#include "modbusmaster/windows/CommStatusWindow.h"
#include "platform/WindowTwips.h"
#include "runtime/NumberText.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

namespace
{

// The bytes a TX row shows for the request polling 40001 to 40010; the first byte cell carries a
// leading space.
const QStringList FirstRequestBytes{" 01", "03", "00", "00", "00", "0A", "C5", "CD"};

class MonitorOnPeer : public ControlOnPeer
{
protected:
    // Communication stops before the windows close, and the deferred deletes run so the closed
    // windows are gone before the next test; the log written beside the library is removed too.
    void TearDown() override
    {
        if (varbex_)
            varbex_->Desactiva_comunicacion();
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile::remove(LogPath());
        ControlOnPeer::TearDown();
    }

    // A control polling registers 40001 to 40010 with its monitor shown.
    void StartMonitoring(int pollIntervalMs = 0)
    {
        CreateControl();
        AddBlock(40001, 40010);
        // Position and size in twips, as PlacementMembersFollowTheWindow reads them back.
        varbex_->DLG_Modbus_monitor(1500, 1200, 10500, 6000);
        StartPolling();
        // Only a positive interval changes the timers; KeepsTheNewest500Rows passes 1 ms to fill
        // the grid quickly.
        if (pollIntervalMs > 0)
            varbex_->FUN_Define_Timers(pollIntervalMs, 200);
    }

    // Stops polling as the host does and waits for the reply still on its way, and for the
    // monitor's batch that shows it.
    void StopPolling()
    {
        varbex_->PRO_offline();
        varbex_->Desactiva_comunicacion();
        // Once the reply still on its way has come in, every request sent is either answered or
        // counted lost.
        ASSERT_TRUE(WaitUntil([] {
            const TrafficCounters &counters = declara().counters;
            return counters.Recibidos_puerto + counters.Perdidos_puerto == counters.Transmitidos_puerto;
        }));
        // Rows reach the grid in batches, so the queue must drain before the grid is read.
        ASSERT_TRUE(WaitUntil([] { return !Rows().HasQueuedRows(); }));
    }

    static TrafficMonitorModel &Rows() { return ControlWindows::Monitor().Model(); }

    // Column 2 holds the direction, TX or RX; byte cells start at column 3.
    static bool Reply(int row) { return Rows().Text(row, 2) == "RX"; }

    static QStringList Bytes(int row, int count)
    {
        QStringList bytes;
        for (int column = 3; column < 3 + count; ++column)
            bytes << Rows().Text(row, column);
        return bytes;
    }

    bool WaitForRows(int count) const
    {
        return WaitUntil([count] { return Rows().rowCount() >= count; });
    }

    // The log sits in the same folder as the control's library file.
    static QString LogPath() { return QFileInfo(LibraryPath()).absolutePath() + "/logmodbus.txt"; }

    template <class Child> static Child &Find(const char *name)
    {
        // Looks the child up by object name in the monitor window.
        return *ControlWindows::Monitor().findChild<Child *>(QString::fromLatin1(name));
    }
};

TEST_F(MonitorOnPeer, ShowsEachRequestAndReplyNewestFirst)
{
    StartMonitoring();
    // Seven rows: at least three request/reply pairs and the empty row that stays last.
    ASSERT_TRUE(WaitForRows(7));
    StopPolling();

    const TrafficCounters &counters = declara().counters;
    int requests = 0;
    int replies = 0;
    const int frames = Rows().rowCount() - 1; // the cleared grid's empty row stays last
    EXPECT_EQ(Rows().Text(frames, 0), "");
    for (int row = 0; row < frames; ++row) {
        SCOPED_TRACE(row);
        // Column 0 is the time as HH:MM:SS, and column 1 the G mark every row here shows.
        EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(Rows().Text(row, 0)).hasMatch());
        EXPECT_EQ(Rows().Text(row, 1), "G");
        if (row + 1 < frames) {
            // Times never increase going down, since newer rows stand above; the HH:MM:SS texts
            // compare in time order as strings.
            EXPECT_GE(Rows().Text(row, 0), Rows().Text(row + 1, 0));
        }
        // Newest first: each reply stands above its request.
        EXPECT_EQ(Reply(row), row % 2 == 0);
        if (Reply(row)) {
            ++replies;
            // A reply fills 25 byte cells, columns 3 to 27, so column 28 is the first empty one.
            EXPECT_EQ(Bytes(row, 5), QStringList({"01", "03", "14", "03", "E8"}));
            EXPECT_EQ(Rows().Text(row, 3 + 25), "");
        } else {
            ++requests;
            EXPECT_EQ(Rows().Text(row, 2), "TX");
            EXPECT_EQ(Bytes(row, 8), FirstRequestBytes);
            // A request fills 8 cells, so column 11 is empty.
            EXPECT_EQ(Rows().Text(row, 11), "");
        }
    }
    EXPECT_EQ(requests, counters.Transmitidos_puerto);
    EXPECT_EQ(replies, counters.Recibidos_puerto);

    QLabel &sent = Find<QLabel>("txt_Transmitidos");
    QLabel &received = Find<QLabel>("txt_recibidos");
    // The count labels refresh on their own, so the test waits for them to match the counters in
    // NumberText form.
    EXPECT_TRUE(WaitUntil([&] {
        return sent.text() == NumberText(counters.Transmitidos_puerto) &&
               received.text() == NumberText(counters.Recibidos_puerto);
    }));
    EXPECT_EQ(Find<QLabel>("txt_crc_errors").text(), " 0");
    EXPECT_EQ(Find<QLabel>("TXT_perdidos").text(), " 0");
}

TEST_F(MonitorOnPeer, KeepsTheNewest500Rows)
{
    StartMonitoring(1);
    // With a 1 ms poll, more than 260 requests and their replies make over 500 frames, more than
    // the grid keeps; the wait may last up to 60 s.
    ASSERT_TRUE(WaitUntil([] { return declara().counters.Transmitidos_puerto > 260; }, 60000));
    StopPolling();
    EXPECT_EQ(Rows().rowCount(), 500);
    // Row 0 is the newest frame, a reply; row 499 holds a frame, so the cleared grid's empty row
    // has been pushed out.
    EXPECT_TRUE(Reply(0));
    EXPECT_NE(Rows().Text(499, 0), "");
    EXPECT_GT(declara().counters.Transmitidos_puerto + declara().counters.Recibidos_puerto, 500);
}

TEST_F(MonitorOnPeer, StoppedDisplayTakesNoRowsWhilePollingGoesOn)
{
    StartMonitoring();
    ASSERT_TRUE(WaitForRows(5));
    // Stopped, the grid keeps its row count while at least three more requests go out.
    Find<QAction>("MNU_stop").trigger();
    const int shown = Rows().rowCount();
    const QString newest = Rows().Text(0, 0) + Rows().Text(0, 2);
    const int sent = declara().counters.Transmitidos_puerto;
    ASSERT_TRUE(WaitUntil([sent] { return declara().counters.Transmitidos_puerto >= sent + 3; }));
    EXPECT_EQ(Rows().rowCount(), shown);

    // Start empties row 0 and rows come again.
    Find<QAction>("MNU_Start").trigger();
    // Start empties row 0, as its time and first three byte cells show, rather than adding a row.
    EXPECT_EQ(Bytes(0, 3), QStringList({"", "", ""}));
    EXPECT_EQ(Rows().Text(0, 0), "");
    ASSERT_TRUE(WaitForRows(shown + 2));
    EXPECT_NE(Rows().Text(0, 0), "");

    Find<QAction>("MNU_Clear").trigger();
    // Clear leaves the single empty row; new rows then go above it.
    EXPECT_EQ(Rows().rowCount(), 1);
    ASSERT_TRUE(WaitForRows(3));
    EXPECT_EQ(Rows().Text(Rows().rowCount() - 1, 0), "");
    EXPECT_NE(Rows().Text(0, 0), "");
}

TEST_F(MonitorOnPeer, SaveDataSwitchesTheLog)
{
    // The log is appended to, so an old file is removed first, which makes the start marker its
    // first line.
    QFile::remove(LogPath());
    CreateControl();
    AddBlock(40001, 40010);
    varbex_->DLG_Modbus_monitor(1500, 1200, 10500, 6000);
    Find<QAction>("MNU_SaveData").trigger();
    // MNU_SaveData stores the log option as "1" or "0" under ModbusMonitor/opc.
    EXPECT_EQ(SettingsStore::GetSetting("Varbex", "ModbusMonitor", "opc"), "1");
    StartPolling();
    ASSERT_TRUE(WaitUntil([] { return declara().counters.Recibidos_puerto >= 2; }));
    EXPECT_EQ(Find<QLabel>("Panel1").text(), "Log Data Enabled   Log File:" + LogPath());

    Find<QAction>("MNU_SaveData").trigger();
    EXPECT_EQ(SettingsStore::GetSetting("Varbex", "ModbusMonitor", "opc"), "0");
    EXPECT_EQ(Find<QLabel>("Panel1").text(), "Log Data Disabled ");
    const qint64 loggedSize = QFileInfo(LogPath()).size();
    const int sent = declara().counters.Transmitidos_puerto;
    ASSERT_TRUE(WaitUntil([sent] { return declara().counters.Transmitidos_puerto >= sent + 2; }));
    // With logging off, two more requests leave the file size unchanged.
    EXPECT_EQ(QFileInfo(LogPath()).size(), loggedSize);

    QFile log(LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Lines split on LF keep the CR of each CRLF ending, and each list of bytes ends with a space.
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith("   ----- Starting Communication -----\r")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("  G  TX  01 03 00 00 00 0A C5 CD \r")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains("  G  RX  01 03 14 03 E8 ")) << lines[2].toStdString();
}

TEST_F(MonitorOnPeer, StatusWindowFollowsTheCounters)
{
    StartMonitoring();
    // Muestra shows the status window, which ExistingStatus then returns.
    varbex_->Muestra();
    CommStatusWindow *status = ControlWindows::ExistingStatus();
    ASSERT_NE(status, nullptr);
    const auto panel = [status](const char *name) { return status->findChild<QLabel *>(name)->text(); };
    ASSERT_TRUE(WaitUntil([] { return declara().counters.Recibidos_puerto >= 5; }));
    // Panel1 reads Online while replies arrive and Offline after polling stops; Panel2 counts
    // replies and Panel3 lost frames.
    EXPECT_TRUE(WaitUntil([&] { return panel("Panel1") == "Communication: Online"; }));
    StopPolling();
    EXPECT_TRUE(WaitUntil([&] {
        return panel("Panel2") == "Received: " + NumberText(declara().counters.Recibidos_puerto) &&
               panel("Panel1") == "Communication: Offline";
    }));
    EXPECT_EQ(panel("Panel3"), "Lost:  0");
}

// The host places the monitor, reads back its placement, closes it and shows it again; a new
// instance empties its grid.
TEST_F(MonitorOnPeer, PlacementMembersFollowTheWindow)
{
    StartMonitoring();
    EXPECT_TRUE(varbex_->FUN_monitor());
    EXPECT_TRUE(varbex_->FUN_Estado_ModbusMonitor());
    const auto placement = [this] {
        return QRect(varbex_->FUN_Left_Modbus_Dialog(), varbex_->FUN_Top_Modbus_Dialog(),
                     varbex_->FUN_Width_Modbus_Dialog(), varbex_->FUN_Height_Modbus_Dialog());
    };
    // The placement members give twips, the same numbers that were passed to DLG_Modbus_monitor.
    EXPECT_EQ(placement(), QRect(1500, 1200, 10500, 6000));
    // Moving the window in pixels turns the members into its outer geometry in twips.
    ControlWindows::Monitor().setGeometry(120, 90, 640, 420);
    const QRect moved = placement();
    EXPECT_EQ(moved, OuterGeometryTwips(ControlWindows::Monitor()));
    EXPECT_NE(moved, QRect(1500, 1200, 10500, 6000));

    varbex_->Cierra_Modbus_Monitor();
    EXPECT_FALSE(varbex_->FUN_monitor());
    // Closing keeps the last placement, and polling goes on with the monitor closed.
    EXPECT_EQ(placement(), moved);
    const int sent = declara().counters.Transmitidos_puerto;
    ASSERT_TRUE(WaitUntil([sent] { return declara().counters.Transmitidos_puerto >= sent + 2; }));
    EXPECT_FALSE(varbex_->FUN_Estado_ModbusMonitor());

    // Called without a placement, the monitor comes back where it was moved to.
    varbex_->DLG_Modbus_monitor();
    EXPECT_TRUE(varbex_->FUN_monitor());
    EXPECT_EQ(OuterGeometryTwips(ControlWindows::Monitor()), moved);
    ASSERT_TRUE(WaitForRows(3));

    // A second instance empties the grid and takes the monitor's open flag down with it.
    Varbex second;
    EXPECT_EQ(Rows().rowCount(), 1);
    EXPECT_FALSE(varbex_->FUN_monitor());
}

TEST_F(MonitorOnPeer, TrayModeHidesAMinimisedMonitor)
{
    StartMonitoring();
    // In tray mode the monitor counts as shown until it is minimised; the hiding then takes event
    // processing, hence the wait.
    varbex_->Minimize_to_tray();
    EXPECT_TRUE(varbex_->FUN_Estado_ModbusMonitor());
    ControlWindows::Monitor().showMinimized();
    EXPECT_TRUE(WaitUntil([this] { return !varbex_->FUN_Estado_ModbusMonitor(); }));
    // Leaving tray mode shows it again, still minimised.
    varbex_->Quita_Minimize_to_tray();
    EXPECT_TRUE(varbex_->FUN_Estado_ModbusMonitor());
    EXPECT_TRUE(ControlWindows::Monitor().isMinimized());

    varbex_->Esconde_ModbusMonitor();
    EXPECT_FALSE(varbex_->FUN_Estado_ModbusMonitor());
    // Visible_ModbusMonitor shows it and also restores it from minimised.
    varbex_->Visible_ModbusMonitor();
    EXPECT_TRUE(varbex_->FUN_Estado_ModbusMonitor());
    EXPECT_FALSE(ControlWindows::Monitor().isMinimized());
    // Rows kept coming all the while: the monitor stayed open.
    const int rows = Rows().rowCount();
    EXPECT_TRUE(WaitForRows(rows + 2));
}

} // namespace
