#pragma once
#include <cstdint>

class CommStatusWindow;
class SerialLinkDialog;
class TrafficMonitorWindow;

// The control's three windows, one of each for the whole library, each made when first used, and
// the members of the control that show, place, hide and report on them. The settings dialog and
// the status window go when closed; the monitor unloads when closed. All on the GUI thread.
namespace ControlWindows
{

// The monitor; made and loaded, hidden, when there is none.
TrafficMonitorWindow &Monitor();
// The monitor, the settings dialog and the status window when they exist.
TrafficMonitorWindow *ExistingMonitor();
SerialLinkDialog *ExistingSerialLink();
CommStatusWindow *ExistingStatus();

// A new control instance: the monitor exists with an empty grid, and the engine's rows and log
// status go to it from now on.
void LoadMonitor();

// At the saved placement when any of the four is 0, else at the given one (twips); then shown.
void DLG_Modbus_monitor(std::int32_t lef, std::int32_t top1, std::int32_t wid, std::int32_t hei);
// Unloads the monitor when it was shown by DLG_Modbus_monitor.
void Cierra_Modbus_Monitor();
void Esconde_ModbusMonitor();
void Visible_ModbusMonitor();
void Minimize_to_tray();
void Quita_Minimize_to_tray();
bool FUN_Estado_ModbusMonitor();
// Modal (returns once it closes) or modeless.
void DLG_Serial_Link(bool ventana_modal);
void Muestra();

} // namespace ControlWindows
