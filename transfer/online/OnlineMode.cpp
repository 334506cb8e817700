#include "transfer/online/OnlineMode.h"

#include "modbusmaster/VarbexInterface.h"
#include "platform/FlexGrid.h"
#include "platform/MsgbStyle.h"
#include "platform/YieldWait.h"
#include "runtime/NumberText.h"
#include "runtime/TextToNumber.h"
#include "transfer/online/ConnectionState.h"
#include "transfer/online/LostCom.h"
#include "transfer/progress/PortOpenErrorText.h"

#include <QAction>
#include <QLabel>

#include <exception>
#include <utility>

namespace
{
const QString NoResponse = QStringLiteral("The controller does not respond...");
} // namespace

OnlineMode::OnlineMode(QWidget &window, ConnectionState &connection, _Varbex &Varbex,
                       const FlexGrid &FLX_Configuration, const ConnectionView &view,
                       RefreshOnlineValues PRO_Refresh_Online_Values, ShowMsgb FUN_Show_Msgb,
                       std::function<void()> MNU_Disconnect_Click)
    : window_(window), connection_(connection), Varbex_(Varbex), FLX_Configuration_(FLX_Configuration),
      view_(view), PRO_Refresh_Online_Values_(std::move(PRO_Refresh_Online_Values)),
      FUN_Show_Msgb_(std::move(FUN_Show_Msgb)), MNU_Disconnect_Click_(std::move(MNU_Disconnect_Click)),
      notice_(new LostCom(window))
{
    QObject::connect(&TMR_Actualiza_online, &ClassicTimer::Timer, [this] { TMR_Actualiza_online_Timer(); });
    QObject::connect(&TMR_TxRx, &ClassicTimer::Timer, [this] { TMR_TxRx_Timer(); });
    QObject::connect(&TMR_Verifica_monitor, &ClassicTimer::Timer, [this] { TMR_Verifica_monitor_Timer(); });
    QObject::connect(&Varbex_, &_Varbex::CadenasTXRX, &TMR_Verifica_monitor,
                     [this] { Varbex_CadenasTXRX(); });
}

void OnlineMode::PRO_Enter_Online_Mode()
{
    try {
        Varbex_.PRO_Grupo_Modbus_Activo(QStringLiteral("ALWAYS"));
        connection_.ActiveModbusGroup = Varbex_.FUN_Grupo_Modbus_activo();
        Varbex_.Activa_comunicacion();
    } catch (const std::exception &failure) {
        // The port was there for the transfer a moment ago; offline is the one state left to offer.
        MNU_Disconnect_Click_();
        FUN_Show_Msgb_(PortOpenErrorText(failure), MsgbStyle::Critical, QStringLiteral("Config"));
        return;
    }
    Varbex_.PRO_online();
    connection_.Online = true;
    TMR_Actualiza_online.setEnabled(true);
    TMR_TxRx.setEnabled(true);
    view_.MNU_Disconnect.setEnabled(true);
    view_.MNU_Download.setEnabled(false);
    view_.MNU_Upload.setEnabled(false);
}

void OnlineMode::PRO_Show_Retrying()
{
    window_.setEnabled(true);
    view_.PanelCommunication.setText(QStringLiteral("Retrying"));
}

void OnlineMode::TMR_Actualiza_online_Timer()
{
    // One failing refresh must not end online mode: the next tick tries again.
    try {
        TMR_Actualiza_online.setEnabled(false);
        if (!connection_.Online)
            return;
        PRO_Refresh_Online_Values_(static_cast<std::int16_t>(FLX_Configuration_.Row()));
        if (Varbex_.FUN_Lost_communication()) {
            PRO_Show_Retrying();
            if (!connection_.LostComShown) {
                view_.Status.Show(NoResponse);
                ShowNotice();
                connection_.LostComShown = true;
            }
        } else {
            if (connection_.Running != ConnectionState::Transfer::Upload)
                view_.PanelCommunication.setText(QStringLiteral("Online"));
            // A message written since the loss stays.
            if (view_.Status.Shown() == NoResponse && connection_.LostComShown)
                view_.Status.Clear();
            connection_.LostComShown = false;
            UnloadNotice();
        }
        TMR_Actualiza_online.setEnabled(true);
    } catch (...) {
        if (connection_.Online)
            TMR_Actualiza_online.setEnabled(true);
    }
}

void OnlineMode::TMR_TxRx_Timer()
{
    TMR_TxRx.setEnabled(false);
    if (connection_.Online) {
        const std::int32_t transmitted = Varbex_.FUN_Transmitidos_puerto();
        if (transmitted != LastTxCount) {
            LastTxCount = transmitted;
            view_.PanelTx.setText(QStringLiteral("Tx"));
        } else {
            view_.PanelTx.clear();
        }
        // Never both lit: a reply counted during a "Tx" tick shows on the next quiet one.
        const std::int32_t received = Varbex_.FUN_Recibidos_puerto();
        if (view_.PanelTx.text().isEmpty() && received != LastRxCount) {
            LastRxCount = received;
            view_.PanelRx.setText(QStringLiteral("Rx"));
        } else {
            view_.PanelRx.clear();
        }
        TMR_TxRx.setEnabled(true);
    }
    YieldOnce();
}

void OnlineMode::TMR_Verifica_monitor_Timer()
{
    TMR_Verifica_monitor.setEnabled(false);
    const bool monitorOpen = Varbex_.FUN_monitor();
    // A monitor that is open but hidden (in the tray) can be brought back from the menu.
    const bool monitorShown = monitorOpen && Varbex_.FUN_Estado_ModbusMonitor();
    view_.separador4.setEnabled(!monitorShown);
    const double slave = TextToNumber(Varbex_.FUN_RTU());
    if (slave > 0) {
        const QString rtu = QStringLiteral("RTU: ") + PlainNumberText(slave);
        if (view_.PanelRTU.text().trimmed() != rtu)
            view_.PanelRTU.setText(rtu);
    }
    const bool answerMayChange = std::exchange(trafficSinceCheck_, false) || monitorOpen;
    TMR_Verifica_monitor.setInterval(answerMayChange ? MonitorCheckMs : 0);
    TMR_Verifica_monitor.setEnabled(true);
}

void OnlineMode::PRO_Check_Monitor_Now()
{
    if (TMR_Verifica_monitor.Enabled())
        TMR_Verifica_monitor_Timer();
}

// Traffic after a rest may follow a start of communication, which applies the slave number.
void OnlineMode::Varbex_CadenasTXRX()
{
    trafficSinceCheck_ = true;
    // Only a resting check is woken, and queued: it reads the control, so it runs once the
    // control's own handler is done. A ticking check sees the traffic at its next tick.
    if (TMR_Verifica_monitor.Interval() == 0)
        QMetaObject::invokeMethod(
            &TMR_Verifica_monitor, [this] { PRO_Check_Monitor_Now(); }, Qt::QueuedConnection);
}

void OnlineMode::ShowNotice()
{
    if (notice_)
        notice_->show();
}

void OnlineMode::UnloadNotice()
{
    if (notice_)
        notice_->close();
}
