#pragma once
#include <QObject>
#include <QRect>

#include <array>
#include <cstdint>

class TrafficMonitorControl;
class QWidget;

// Where the tool's windows were, per user (QuorvexSettings): the main window's outer placement,
// the traffic monitor's and the print previews'.
//
// How the main window wires it: its Load handler calls PRO_Restore_Window_Placement before the
// window is first shown; its close request and its unload call PRO_Save_Window_Placement. The
// "&Modbus Monitor" command opens the monitor at MonitorPlacement the first time; the print
// previews ask PRO_Get_Dialog_Placement.
class WindowPlacement : public QObject
{
public:
    WindowPlacement(QWidget &window, TrafficMonitorControl &monitor);

    // Places the main window where it was and fills MonitorPlacement and PrintPlacement. A window
    // that the window manager has not framed yet is placed again once it is, so that its outer
    // size, frame included, is the saved one and does not grow by a frame each run.
    void PRO_Restore_Window_Placement();
    void PRO_Save_Window_Placement();
    // Which 1: the print previews' placement; 2: the monitor's; any other leaves the four as they are.
    void PRO_Get_Dialog_Placement(std::uint8_t Which, std::int32_t &left, std::int32_t &top,
                                  std::int32_t &width, std::int32_t &height) const;

    // Left, Top, Width and Height in twips, as the last restore read them.
    std::array<std::int32_t, 4> MonitorPlacement = {};
    std::array<std::int32_t, 4> PrintPlacement = {};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PlaceMainWindow(const std::array<std::int32_t, 4> &placement);

    QWidget &window_;
    TrafficMonitorControl &monitor_;
    QRect placeWhenFramed_;
};
