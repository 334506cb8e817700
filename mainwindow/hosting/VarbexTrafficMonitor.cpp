/*
 * Implements each TrafficMonitorControl member as a single call to the same-named member of the
 * referenced _Varbex control and returns its result unchanged. The adapter keeps no state of its
 * own, so the monitor's placement, its shown state and the tray mode all live in the control.
 */
#include "mainwindow/hosting/VarbexTrafficMonitor.h"

#include "modbusmaster/VarbexInterface.h"

// These are twips, as the interface states; no conversion happens here.
std::int32_t VarbexTrafficMonitor::FUN_Left_Modbus_Dialog() const
{
    return control_.FUN_Left_Modbus_Dialog();
}

std::int32_t VarbexTrafficMonitor::FUN_Top_Modbus_Dialog() const
{
    return control_.FUN_Top_Modbus_Dialog();
}

std::int32_t VarbexTrafficMonitor::FUN_Width_Modbus_Dialog() const
{
    return control_.FUN_Width_Modbus_Dialog();
}

std::int32_t VarbexTrafficMonitor::FUN_Height_Modbus_Dialog() const
{
    return control_.FUN_Height_Modbus_Dialog();
}

bool VarbexTrafficMonitor::FUN_monitor() const
{
    return control_.FUN_monitor();
}

bool VarbexTrafficMonitor::FUN_Estado_ModbusMonitor()
{
    return control_.FUN_Estado_ModbusMonitor();
}

void VarbexTrafficMonitor::DLG_Modbus_monitor()
{
    control_.DLG_Modbus_monitor();
}

void VarbexTrafficMonitor::Visible_ModbusMonitor()
{
    control_.Visible_ModbusMonitor();
}

void VarbexTrafficMonitor::Esconde_ModbusMonitor()
{
    control_.Esconde_ModbusMonitor();
}

void VarbexTrafficMonitor::Minimize_to_tray()
{
    control_.Minimize_to_tray();
}

void VarbexTrafficMonitor::Quita_Minimize_to_tray()
{
    control_.Quita_Minimize_to_tray();
}
