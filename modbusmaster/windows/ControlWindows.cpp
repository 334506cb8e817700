/*
 * Keeps at most one of each of the control's three windows in function-local static QPointer
 * slots, which go null once their window is destroyed. Monitor() builds the traffic monitor on
 * first use; on its Unloaded signal the slot is emptied and the window is deleted later. The
 * settings dialog and the status window delete themselves on close, so the next call builds a new
 * one. LoadMonitor routes the engine's output through a forwarder that looks the monitor up on
 * every call.
 */
#include "modbusmaster/windows/ControlWindows.h"

#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/windows/CommStatusWindow.h"
#include "modbusmaster/windows/SerialLinkDialog.h"
#include "modbusmaster/windows/TrafficMonitorWindow.h"

#include <QPointer>

namespace ControlWindows
{

namespace
{

// Made on first call; the slot reads null once its window is destroyed.
QPointer<TrafficMonitorWindow> &MonitorInstance()
{
    static QPointer<TrafficMonitorWindow> monitor;
    return monitor;
}

QPointer<SerialLinkDialog> &SerialLinkInstance()
{
    static QPointer<SerialLinkDialog> dialog;
    return dialog;
}

QPointer<CommStatusWindow> &StatusInstance()
{
    static QPointer<CommStatusWindow> status;
    return status;
}

// The engine's rows and log status reach whichever monitor exists when they come.
class MonitorForwarder : public TrafficMonitorSink
{
public:
    // Monitor() is looked up per call, so a row arriving after an unload builds a fresh, hidden
    // monitor.
    void AddTrafficRow(const QString &row) override { Monitor().AddTrafficRow(row); }
    void ShowLogStatus(const QString &text) override { Monitor().ShowLogStatus(text); }
};

// A window about to go (closed, deleted later) counts as gone, so the next use makes a new one.
template <class Window> Window *Showing(const QPointer<Window> &window)
{
    return window && window->isVisible() ? window.data() : nullptr;
}

} // namespace

TrafficMonitorWindow &Monitor()
{
    QPointer<TrafficMonitorWindow> &monitor = MonitorInstance();
    if (!monitor) {
        auto *loaded = new TrafficMonitorWindow;
        QObject::connect(loaded, &TrafficMonitorWindow::Unloaded, loaded, [loaded] {
            // The slot may already hold a newer monitor; only this window's own entry is cleared.
            // deleteLater is used because the window is still emitting the signal.
            if (MonitorInstance() == loaded)
                MonitorInstance() = nullptr;
            loaded->deleteLater();
        });
        monitor = loaded;
    }
    return *monitor;
}

TrafficMonitorWindow *ExistingMonitor()
{
    return MonitorInstance().data();
}

SerialLinkDialog *ExistingSerialLink()
{
    return SerialLinkInstance().data();
}

CommStatusWindow *ExistingStatus()
{
    return StatusInstance().data();
}

void LoadMonitor()
{
    // Static so the pointer stored in declara() stays valid; each new control instance reuses it
    // and only empties the grid.
    static MonitorForwarder forwarder;
    Monitor().Model().Clear();
    declara().monitor = &forwarder;
}

void DLG_Modbus_monitor(std::int32_t lef, std::int32_t top1, std::int32_t wid, std::int32_t hei)
{
    Declara &state = declara();
    // Example: (0, 500, 8000, 4000) has lef 0, so the saved placement is used.
    const bool given = lef != 0 && top1 != 0 && wid != 0 && hei != 0;
    const QRect placement = given ? QRect(lef, top1, wid, hei)
                                  : QRect(state.Left_Modbus_Dialog, state.Top_Modbus_Dialog,
                                          state.Width_Modbus_Dialog, state.Height_Modbus_Dialog);
    state.Monitor_Abierto = true;
    Monitor().ShowAt(placement);
}

void Cierra_Modbus_Monitor()
{
    // Without the flag, Monitor() would build a monitor only to close it.
    if (declara().Monitor_Abierto)
        Monitor().close();
}

void Esconde_ModbusMonitor()
{
    Monitor().HideForTray();
}

void Visible_ModbusMonitor()
{
    Monitor().ShowNormal();
}

void Minimize_to_tray()
{
    declara().Minimizado_Tray = true;
    TrafficMonitorWindow &monitor = Monitor();
    if (monitor.isVisible() && monitor.isMinimized())
        monitor.HideForTray();
}

void Quita_Minimize_to_tray()
{
    declara().Minimizado_Tray = false;
    TrafficMonitorWindow &monitor = Monitor();
    if (monitor.IsHiddenForTray())
        monitor.ShowMinimizedAgain();
}

bool FUN_Estado_ModbusMonitor()
{
    return Monitor().isVisible();
}

void DLG_Serial_Link(bool ventana_modal)
{
    declara().SerialLink_Abierto = true;
    // A second call raises the shown dialog rather than opening another one.
    if (SerialLinkDialog *open = Showing(SerialLinkInstance())) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto *dialog = new SerialLinkDialog;
    // Closing destroys the dialog, which nulls the slot, so the next call runs Load afresh.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    SerialLinkInstance() = dialog;
    if (ventana_modal)
        dialog->exec();
    else
        dialog->show();
}

void Muestra()
{
    declara().Muestra_Abierta = true;
    // Unlike the dialog, an existing status window is just shown again, not raised.
    CommStatusWindow *status = Showing(StatusInstance());
    if (!status) {
        status = new CommStatusWindow;
        status->setAttribute(Qt::WA_DeleteOnClose);
        StatusInstance() = status;
    }
    status->show();
}

} // namespace ControlWindows
