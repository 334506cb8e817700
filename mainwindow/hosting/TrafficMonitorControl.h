#pragma once
#include <cstdint>

// The members of the hosted control that the main window uses to place the control's traffic
// monitor and to take it into the tray and back, under the control's own names.
// VarbexTrafficMonitor forwards them to the control; tests put a fake in its place.
class TrafficMonitorControl
{
public:
    virtual ~TrafficMonitorControl() = default;

    // The monitor's last outer placement, in twips.
    virtual std::int32_t FUN_Left_Modbus_Dialog() const = 0;
    virtual std::int32_t FUN_Top_Modbus_Dialog() const = 0;
    virtual std::int32_t FUN_Width_Modbus_Dialog() const = 0;
    virtual std::int32_t FUN_Height_Modbus_Dialog() const = 0;

    // The control holds a monitor window; that window is shown.
    virtual bool FUN_monitor() const = 0;
    virtual bool FUN_Estado_ModbusMonitor() = 0;
    // Opens the monitor where it was last.
    virtual void DLG_Modbus_monitor() = 0;
    virtual void Visible_ModbusMonitor() = 0;
    virtual void Esconde_ModbusMonitor() = 0;
    // In tray mode a minimised monitor hides; leaving it shows a monitor hidden for the tray.
    virtual void Minimize_to_tray() = 0;
    virtual void Quita_Minimize_to_tray() = 0;
};
