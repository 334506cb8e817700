#pragma once
#include "transfer/online/ConnectionView.h"

#include <array>
#include <cstdint>

class OnlineMode;
class _Varbex;
struct ConnectionState;

// The Transfer menu's connection commands: Disconnect, the reduced disconnect of a document
// close, Port Settings and the Modbus Monitor.
class ConnectionCommands
{
public:
    // MonitorPlacement: left, top, width and height of the monitor in twips, as the window's
    // Load restored them; the first opening from the menu uses them.
    ConnectionCommands(ConnectionState &connection, _Varbex &Varbex, OnlineMode &online,
                       const ConnectionView &view, const std::array<std::int32_t, 4> &MonitorPlacement);

    // Leaves online mode whatever state the port is in: offline, port closed, Download and Upload
    // available.
    void MNU_Disconnect_Click();
    // Closing a document: stops polling and closes the port, but leaves Online set and the
    // indicator tick running until the next File, Open disconnects fully.
    void PRO_Disconnect_If_Online();
    void MNU_Port_Settings_Click();
    // "&Modbus Monitor".
    void separador4_Click();

    // The monitor has not been opened from the menu at its saved placement since start-up.
    bool MonitorPlacementPending = true;

private:
    void ShowMonitor();

    ConnectionState &connection_;
    _Varbex &Varbex_;
    OnlineMode &online_;
    ConnectionView view_;
    const std::array<std::int32_t, 4> &MonitorPlacement_;
};
