// The Transfer menu's connection commands over a scripted control: the steps of the two
// disconnects in their order, Port Settings and the Modbus Monitor's placement.
#include "OnlineHarness.h"

namespace
{

// Adds to OnlineHarness two helpers: one puts the tool online with its status panels lit, the
// other records the tool's state each time a step reaches the scripted control.
class ConnectionCommandsTest : public OnlineHarness
{
protected:
    // Online, with traffic lit and the online timers running.
    void GoOnline()
    {
        online.PRO_Enter_Online_Mode();
        statusBar.PanelCommunication().setText(QStringLiteral("Online"));
        statusBar.PanelTx().setText(QStringLiteral("Tx"));
        statusBar.PanelRx().setText(QStringLiteral("Rx"));
        // Clearing the calls here keeps the calls made while going online out of what the tests
        // compare, so only the disconnect's own steps remain.
        control.calls.clear();
        // Each call that reaches the control appends its name and a snapshot of the state at that
        // moment. The test can then see what every step had already changed before the next one
        // ran.
        control.reached = [this](const QString &call) { states << call + QLatin1Char(' ') + State(); };
    }

    QString State() const
    {
        // Booleans print as 0 or 1. Panel(5), Panel(6) and Panel(2) are the panels GoOnline sets
        // to Tx, Rx and Online.
        return QStringLiteral("Online=%1 Disconnect=%2 Refresh=%3 TxRx=%4 Tx='%5' Rx='%6' Comm='%7' "
                              "Download=%8 Upload=%9")
            .arg(link.Online)
            .arg(menus.MNU_Disconnect->isEnabled())
            .arg(online.TMR_Actualiza_online.Enabled())
            .arg(online.TMR_TxRx.Enabled())
            .arg(Panel(5), Panel(6), Panel(2))
            .arg(menus.MNU_Download->isEnabled())
            .arg(menus.MNU_Upload->isEnabled());
    }

    // The tool's state as each step that reaches the control found it, and at the end.
    QStringList states;
};

TEST_F(ConnectionCommandsTest, DisconnectTakesItsStepsInOrder)
{
    GoOnline();

    connection.MNU_Disconnect_Click();
    states << "end " + State();

    // By the first control call, Online, the Disconnect item and both timers are already off. The
    // panels change only by PRO_offline. Download and Upload are enabled only after the last
    // control step returns.
    EXPECT_EQ(
        states,
        (QStringList{
            "Desactiva_comunicacion Online=0 Disconnect=0 Refresh=0 TxRx=0 Tx='Tx' Rx='Rx' Comm='Online' "
            "Download=0 Upload=0",
            "FUN_Cierra_Puerto Online=0 Disconnect=0 Refresh=0 TxRx=0 Tx='Tx' Rx='Rx' Comm='Online' "
            "Download=0 Upload=0",
            "PRO_offline Online=0 Disconnect=0 Refresh=0 TxRx=0 Tx='' Rx='' Comm='Offline' Download=0 "
            "Upload=0",
            "end Online=0 Disconnect=0 Refresh=0 TxRx=0 Tx='' Rx='' Comm='Offline' Download=1 Upload=1",
        }));
    EXPECT_EQ(control.calls, (QStringList{"Desactiva_comunicacion", "FUN_Cierra_Puerto", "PRO_offline"}));
}

TEST_F(ConnectionCommandsTest, DisconnectRunsAllItsStepsOfflineToo)
{
    // Without GoOnline the menu command still makes all three control calls and leaves the tool
    // marked Offline.
    connection.MNU_Disconnect_Click();
    EXPECT_EQ(control.calls, (QStringList{"Desactiva_comunicacion", "FUN_Cierra_Puerto", "PRO_offline"}));
    EXPECT_EQ(Panel(2), "Offline");
    EXPECT_TRUE(menus.MNU_Download->isEnabled());
}

TEST_F(ConnectionCommandsTest, ADocumentCloseStopsPollingButLeavesOnlineAndTheIndicators)
{
    GoOnline();

    connection.PRO_Disconnect_If_Online();
    states << "end " + State();

    // Unlike the menu command, this keeps Online=1 and the TxRx timer running. It leaves Tx and Rx
    // lit, blanks Comm instead of writing Offline, and leaves Download and Upload disabled.
    EXPECT_EQ(
        states,
        (QStringList{
            "Desactiva_comunicacion Online=1 Disconnect=0 Refresh=0 TxRx=1 Tx='Tx' Rx='Rx' Comm='Online' "
            "Download=0 "
            "Upload=0",
            "FUN_Cierra_Puerto Online=1 Disconnect=0 Refresh=0 TxRx=1 Tx='Tx' Rx='Rx' Comm='Online' "
            "Download=0 "
            "Upload=0",
            "PRO_offline Online=1 Disconnect=0 Refresh=0 TxRx=1 Tx='Tx' Rx='Rx' Comm='' Download=0 Upload=0",
            "end Online=1 Disconnect=0 Refresh=0 TxRx=1 Tx='Tx' Rx='Rx' Comm='' Download=0 Upload=0",
        }));

    // File, Open then completes it.
    states.clear();
    // A full disconnect from this half-off state completes it: at PRO_offline everything is off
    // and Comm reads Offline.
    connection.MNU_Disconnect_Click();
    EXPECT_EQ(states.last(), "PRO_offline Online=0 Disconnect=0 Refresh=0 TxRx=0 Tx='' Rx='' Comm='Offline' "
                             "Download=0 Upload=0");
}

TEST_F(ConnectionCommandsTest, ADocumentCloseOfflineDoesNothing)
{
    // The panel text and the enabled Disconnect item check that the offline case changes neither
    // of them.
    statusBar.PanelCommunication().setText(QStringLiteral("Upload"));
    menus.MNU_Disconnect->setEnabled(true);
    connection.PRO_Disconnect_If_Online();
    EXPECT_TRUE(control.calls.isEmpty());
    EXPECT_EQ(Panel(2), "Upload");
    EXPECT_TRUE(menus.MNU_Disconnect->isEnabled());
}

TEST_F(ConnectionCommandsTest, PortSettingsOpensTheControlsDialogModally)
{
    connection.MNU_Port_Settings_Click();
    EXPECT_EQ(control.calls, QStringList{"DLG_Serial_Link modal"});
}

TEST_F(ConnectionCommandsTest, TheMonitorOpensFirstWhereItWasWhenTheToolLastEnded)
{
    struct Case {
        const char *name;
        bool open;
        bool visible;
        bool pending;
        QStringList calls;
        bool pendingAfter;
    };
    // Only the last two cases create the dialog; they differ in the placement it gets. Creating it
    // clears the pending flag. An open monitor keeps the flag and is only made visible when
    // hidden.
    const Case cases[] = {
        {"open and visible", true, true, true, {}, true},
        // Hidden in the tray: shown where it stands.
        {"open and hidden", true, false, true, {"Visible_ModbusMonitor"}, true},
        {"first opening",
         false,
         false,
         true,
         {"DLG_Modbus_monitor 1500 1200 6000 4500", "Visible_ModbusMonitor"},
         false},
        {"later opening",
         false,
         false,
         false,
         {"DLG_Modbus_monitor 100 200 3000 4000", "Visible_ModbusMonitor"},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the calls and the monitor state, so no case inherits the previous
        // one's.
        control.calls.clear();
        control.monitorOpen = c.open;
        control.monitorVisible = c.visible;
        connection.MonitorPlacementPending = c.pending;
        connection.separador4_Click();
        EXPECT_EQ(control.calls, c.calls);
        EXPECT_EQ(connection.MonitorPlacementPending, c.pendingAfter);
    }
}

} // namespace
