/*
 * Declares the adapter through which the main window reaches the hosted control's traffic monitor
 * behind TrafficMonitorControl, so a fake can stand in for it. A forward declaration of _Varbex is
 * enough because only a reference is held.
 */
#pragma once
#include "mainwindow/hosting/TrafficMonitorControl.h"

class _Varbex;

// The hosted control's traffic monitor members, forwarded to the control.
class VarbexTrafficMonitor : public TrafficMonitorControl
{
public:
    explicit VarbexTrafficMonitor(_Varbex &control) : control_(control) {}

    std::int32_t FUN_Left_Modbus_Dialog() const override;
    std::int32_t FUN_Top_Modbus_Dialog() const override;
    std::int32_t FUN_Width_Modbus_Dialog() const override;
    std::int32_t FUN_Height_Modbus_Dialog() const override;
    bool FUN_monitor() const override;
    bool FUN_Estado_ModbusMonitor() override;
    void DLG_Modbus_monitor() override;
    void Visible_ModbusMonitor() override;
    void Esconde_ModbusMonitor() override;
    void Minimize_to_tray() override;
    void Quita_Minimize_to_tray() override;

private:
    // Neither owned nor checked, so the control must outlive this adapter.
    _Varbex &control_;
};
