/*
 * Turns the Transfer menu's connection commands into calls on the control, the online timers and
 * the menu and status widgets. The full disconnect clears Online, stops both online timers, closes
 * the port and makes Download and Upload available; the reduced one only stops polling and closes
 * the port. Port Settings and the monitor command both finish by asking online mode to recheck the
 * monitor, which it does at once only while its check timer runs.
 */
#include "transfer/online/ConnectionCommands.h"

#include "modbusmaster/VarbexInterface.h"
#include "transfer/online/ConnectionState.h"
#include "transfer/online/OnlineMode.h"

#include <QAction>
#include <QLabel>

ConnectionCommands::ConnectionCommands(ConnectionState &connection, _Varbex &Varbex, OnlineMode &online,
                                       const ConnectionView &view,
                                       const std::array<std::int32_t, 4> &MonitorPlacement)
    : connection_(connection), Varbex_(Varbex), online_(online), view_(view),
      MonitorPlacement_(MonitorPlacement)
{
}

void ConnectionCommands::MNU_Disconnect_Click()
{
    connection_.Online = false;
    view_.MNU_Disconnect.setEnabled(false);
    online_.TMR_Actualiza_online.setEnabled(false);
    online_.TMR_TxRx.setEnabled(false);
    Varbex_.Desactiva_comunicacion();
    Varbex_.FUN_Cierra_Puerto();
    view_.PanelTx.clear();
    view_.PanelRx.clear();
    view_.PanelCommunication.setText(QStringLiteral("Offline"));
    Varbex_.PRO_offline();
    // Download and Upload come back only here; the reduced disconnect leaves them as they were.
    view_.MNU_Download.setEnabled(true);
    view_.MNU_Upload.setEnabled(true);
}

void ConnectionCommands::PRO_Disconnect_If_Online()
{
    // Unlike the full disconnect, the communication panel is blanked instead of reading Offline,
    // and Tx and Rx are left as they were.
    if (!connection_.Online)
        return;
    view_.MNU_Disconnect.setEnabled(false);
    online_.TMR_Actualiza_online.setEnabled(false);
    Varbex_.Desactiva_comunicacion();
    Varbex_.FUN_Cierra_Puerto();
    view_.PanelCommunication.clear();
    Varbex_.PRO_offline();
}

void ConnectionCommands::MNU_Port_Settings_Click()
{
    Varbex_.DLG_Serial_Link(true);
    online_.PRO_Check_Monitor_Now();
}

void ConnectionCommands::separador4_Click()
{
    ShowMonitor();
    online_.PRO_Check_Monitor_Now();
}

void ConnectionCommands::ShowMonitor()
{
    if (Varbex_.FUN_monitor()) {
        // Hidden in the tray: shown again where it stands.
        if (!Varbex_.FUN_Estado_ModbusMonitor())
            Varbex_.Visible_ModbusMonitor();
        return;
    }
    if (MonitorPlacementPending) {
        // The first opening after start-up: where the monitor was when the tool last ended.
        Varbex_.DLG_Modbus_monitor(MonitorPlacement_[0], MonitorPlacement_[1], MonitorPlacement_[2],
                                   MonitorPlacement_[3]);
        Varbex_.Visible_ModbusMonitor();
        // Later openings use the geometry the control reports for its own dialog.
        MonitorPlacementPending = false;
        return;
    }
    Varbex_.DLG_Modbus_monitor(Varbex_.FUN_Left_Modbus_Dialog(), Varbex_.FUN_Top_Modbus_Dialog(),
                               Varbex_.FUN_Width_Modbus_Dialog(), Varbex_.FUN_Height_Modbus_Dialog());
    Varbex_.Visible_ModbusMonitor();
}
