#pragma once
#include "platform/ClassicTimer.h"
#include "transfer/online/ConnectionView.h"
#include "transfer/online/LostCom.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class FlexGrid;
class QWidget;
class _Varbex;
struct ConnectionState;

// Online mode: after a clean transfer the control keeps polling the "ALWAYS" blocks, the shown
// block is refreshed from the register store every 400 ms, the status bar shows the connection and
// the traffic, and the notice LostCom tells once per loss that the controller stopped answering.
// The 500 ms monitor check runs apart from online mode: enabled for the window's whole life, it
// ticks only while its answer can change on its own, that is while the control holds the monitor
// (the user may hide, show or close it) or talks to the controller (starting communication applies
// the stored slave number). At rest its interval is 0, and the commands that open the monitor or
// set the slave number check at once.
//
// The three timers are owned here; the window enables TMR_Verifica_monitor in its Load, the
// disconnect turns the other two off.
class OnlineMode
{
public:
    // PRO_Refresh_Online_Values of the block on the given configuration-grid row.
    using RefreshOnlineValues = std::function<void(std::int16_t Row)>;
    // The tool's message box: text, style and caption; the answer code.
    using ShowMsgb =
        std::function<std::int16_t(const QString &Text, std::int16_t Style, const QString &Caption)>;

    // The window is enabled while retrying and owns the notice; FLX_Configuration's current row is the
    // shown block. A port that will not open at the entry leaves through MNU_Disconnect_Click.
    OnlineMode(QWidget &window, ConnectionState &connection, _Varbex &Varbex,
               const FlexGrid &FLX_Configuration, const ConnectionView &view,
               RefreshOnlineValues PRO_Refresh_Online_Values, ShowMsgb FUN_Show_Msgb,
               std::function<void()> MNU_Disconnect_Click);

    // The end of a clean transfer: poll the "ALWAYS" blocks continuously and start the online timers.
    // A port that will not open ends offline with "Error opening communication port" and the reason.
    void PRO_Enter_Online_Mode();
    void PRO_Show_Retrying();

    void TMR_Actualiza_online_Timer();
    void TMR_TxRx_Timer();
    void TMR_Verifica_monitor_Timer();
    // After a command that may have opened the monitor or changed the slave number: the check
    // runs now, if the window has enabled it.
    void PRO_Check_Monitor_Now();

    ClassicTimer TMR_Actualiza_online{nullptr, 400};
    ClassicTimer TMR_TxRx{nullptr, 90};
    static constexpr int MonitorCheckMs = 500;
    ClassicTimer TMR_Verifica_monitor{nullptr, MonitorCheckMs};

    // The control's request and reply counters as the indicator tick last took them.
    std::int32_t LastTxCount = 0;
    std::int32_t LastRxCount = 0;

    // The one notice window, created hidden with the window that owns it.
    LostCom *Notice() const { return notice_; }

private:
    void ShowNotice();
    void UnloadNotice();
    void Varbex_CadenasTXRX();

    QWidget &window_;
    ConnectionState &connection_;
    _Varbex &Varbex_;
    const FlexGrid &FLX_Configuration_;
    ConnectionView view_;
    RefreshOnlineValues PRO_Refresh_Online_Values_;
    ShowMsgb FUN_Show_Msgb_;
    std::function<void()> MNU_Disconnect_Click_;
    QPointer<LostCom> notice_;
    // The control sent or read a frame since the monitor check last ran.
    bool trafficSinceCheck_ = false;
};
