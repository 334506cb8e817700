#pragma once
#include "mainwindow/hosting/TrafficMonitorControl.h"

#include <QRect>
#include <string>
#include <vector>

// The control's traffic monitor as the main window sees it: whether the control holds the window,
// whether it is shown, its placement, and the calls that moved it.
class FakeTrafficMonitor : public TrafficMonitorControl
{
public:
    std::int32_t FUN_Left_Modbus_Dialog() const override { return placement.x(); }
    std::int32_t FUN_Top_Modbus_Dialog() const override { return placement.y(); }
    std::int32_t FUN_Width_Modbus_Dialog() const override { return placement.width(); }
    std::int32_t FUN_Height_Modbus_Dialog() const override { return placement.height(); }
    bool FUN_monitor() const override { return held; }
    bool FUN_Estado_ModbusMonitor() override { return held && shown; }
    void DLG_Modbus_monitor() override { Shows("DLG_Modbus_monitor"); }
    void Visible_ModbusMonitor() override { Shows("Visible_ModbusMonitor"); }
    void Esconde_ModbusMonitor() override
    {
        calls.push_back("Esconde_ModbusMonitor");
        shown = false;
    }
    void Minimize_to_tray() override { calls.push_back("Minimize_to_tray"); }
    void Quita_Minimize_to_tray() override { calls.push_back("Quita_Minimize_to_tray"); }

    // Twips, as the control keeps it.
    QRect placement{1500, 1200, 9000, 6000};
    bool held = false;
    bool shown = false;
    std::vector<std::string> calls;

private:
    // Opening or showing the monitor leaves the control holding a shown window.
    void Shows(const char *name)
    {
        calls.push_back(name);
        held = true;
        shown = true;
    }
};
