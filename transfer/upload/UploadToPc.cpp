#include "transfer/upload/UploadToPc.h"

#include "modbusmaster/VarbexInterface.h"
#include "model/records/Declara_Quorvex.h"
#include "platform/FlexGrid.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"
#include "transfer/online/ConnectionState.h"
#include "transfer/progress/Porcentaje.h"
#include "transfer/progress/PortOpenErrorText.h"
#include "transfer/progress/TransferCancel.h"
#include "transfer/progress/TransferRecords.h"
#include "transfer/progress/TransferStartFailure.h"

#include <QAction>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <limits>

namespace
{

const QString NotResponding = QStringLiteral("Error. The controller does not respond.");
const QString NothingToFollow =
    QStringLiteral("Ready. The template has no values to follow online: the tool stays offline.");

} // namespace

UploadToPc::UploadToPc(const TransferParts &parts, UploadCalls calls)
    : window_(parts.window), connection_(parts.connection), Declara_(parts.Declara), Varbex_(parts.Varbex),
      FLX_Configuration_(parts.FLX_Configuration), view_(parts.view), dialog_(parts.dialog),
      cancel_(parts.cancel), records_(parts.records), msgb_(parts.msgb), calls_(std::move(calls)),
      watch_(parts.Varbex)
{
    QObject::connect(&TMR_Actualiza_valores, &ClassicTimer::Timer, [this] { TMR_Actualiza_valores_Timer(); });
}

void UploadToPc::MNU_Upload_Click()
{
    records_.ClearStatusCollections();
    if (connection_.Running == ConnectionState::Transfer::Upload)
        return;
    // The control would poll nothing, and the upload would wait for ever.
    if (Varbex_.FUN_Bloques_maximo() < 1) {
        msgb_.FUN_Show_Msgb(QStringLiteral("The template of this document has no polling blocks: "
                                           "there is nothing to upload from the controller."),
                            MsgbStyle::Exclamation, ProductName);
        return;
    }
    bool portOpened = false;
    try {
        cancel_.CancelTransfer = false;
        Varbex_.PRO_Grupo_Modbus_Activo(QStringLiteral("NONE"));
        connection_.ActiveModbusGroup = Varbex_.FUN_Grupo_Modbus_activo();
        view_.PanelTx.clear();
        view_.PanelRx.clear();
        window_.setEnabled(false);
        view_.PanelCommunication.setText(QStringLiteral("Upload"));
        view_.Status.Show(QStringLiteral("Uploading... Wait a moment please"));
        stepsToEnd_ = std::int64_t(std::max(connection_.UploadPasses, 1)) * Varbex_.FUN_Bloques_maximo();
        stepsEnded_ = 0;
        dialog_.Start(QStringLiteral("Uploading data from the controller..."),
                      int(std::min<std::int64_t>(stepsToEnd_, std::numeric_limits<int>::max())));
        calls_.PRO_Title_Modified();
        Varbex_.Limpiar_TX_RX();
        Varbex_.Limpia_Retry();
        read_.Clear();
        watch_.Start();
        Varbex_.Inicializa_Contador_Bloques();
        Varbex_.Activa_comunicacion();
        portOpened = true;
        Varbex_.PRO_online();
        TMR_Actualiza_valores.setEnabled(true);
        connection_.Running = ConnectionState::Transfer::Upload;
    } catch (const std::exception &failure) {
        FailToStart(portOpened, failure);
    }
}

void UploadToPc::TMR_Actualiza_valores_Timer()
{
    TMR_Actualiza_valores.setEnabled(false);
    try {
        bool Cancelled = false;
        cancel_.FUN_Transfer_Cancelled(true, Cancelled);
        if (Cancelled) {
            StopWatching();
            return;
        }
        // Lost communication shows once the control has given a block up.
        if (TakeStepEvents() > 0 && Varbex_.FUN_Lost_communication()) {
            StopOnLostCommunication();
            return;
        }
        if (stepsEnded_ >= stepsToEnd_) {
            Complete();
            return;
        }
        TMR_Actualiza_valores.setEnabled(true);
    } catch (const std::exception &failure) {
        FailInTick(failure);
    }
}

int UploadToPc::TakeStepEvents()
{
    int ended = 0;
    for (const PollStepEvent &event : watch_.Take()) {
        const HoldingBlockRec &block = Declara_.HoldingBlocks(event.Block);
        if (event.kind == PollStepEvent::Kind::RequestFailed) {
            Info_Rec_Errors retry;
            retry.Received = QString::number(block.StartReg);
            retry.Transmitted = QString::number(block.EndReg);
            retry.FunctionCode = QStringLiteral("FC 3");
            retry.Response = Varbex_.FUN_Obtiene_Exception_Response();
            if (retry.Response.isEmpty())
                retry.Response = QStringLiteral("No response");
            retry.RetryNumber = std::uint8_t(std::min(event.Failure, 255));
            records_.TransferErrors.append(retry);
            continue;
        }
        if (event.kind == PollStepEvent::Kind::BlockRead)
            read_.Add(block.StartReg, block.EndReg);
        ++ended;
        dialog_.Step();
    }
    stepsEnded_ += ended;
    return ended;
}

// The model keeps the values it had; the dialog stays with Ok and the error.
void UploadToPc::StopOnLostCommunication()
{
    StopWatching();
    Varbex_.Desactiva_comunicacion();
    Varbex_.FUN_Cierra_Puerto();
    Varbex_.PRO_offline();
    dialog_.SetText(NotResponding);
    dialog_.Deshabilita_Cancelar();
    window_.setEnabled(true);
    view_.PanelCommunication.setText(QStringLiteral("Offline"));
    view_.Status.Show(NotResponding);
}

void UploadToPc::Complete()
{
    StopWatching();
    Varbex_.Desactiva_comunicacion();
    Varbex_.FUN_Cierra_Puerto();
    Varbex_.PRO_offline();
    for (int row = 1; row < FLX_Configuration_.Rows(); ++row)
        calls_.PRO_Load_Block_From_Registers(std::int16_t(row), read_);
    calls_.PRO_Fill_Settings_Grid(std::int16_t(FLX_Configuration_.Row()), false);
    view_.Status.Show(QStringLiteral("Ready"));
    dialog_.Unload();
    window_.setEnabled(true);
    // An upload with blocks unread stays offline, its menu items as they were. Requests that
    // needed a retry keep their records but do not keep the tool offline.
    const QString unread = UnreadBlocksText();
    if (!unread.isEmpty()) {
        msgb_.FUN_Show_Msgb(unread, MsgbStyle::Exclamation, ProductName);
        return;
    }
    if (Declara_.AlwaysBlockCount > 0) {
        calls_.PRO_Enter_Online_Mode();
    } else {
        view_.Status.Show(NothingToFollow);
        view_.MNU_Download.setEnabled(true);
        view_.MNU_Upload.setEnabled(true);
    }
}

QString UploadToPc::UnreadBlocksText() const
{
    QStringList unread;
    for (long long k = 1; k <= Declara_.HoldingBlocks.UBound(); ++k) {
        const HoldingBlockRec &block = Declara_.HoldingBlocks(k);
        if (!read_.HoldsAll(block.StartReg, block.EndReg))
            unread << QStringLiteral("%1 to %2").arg(block.StartReg).arg(block.EndReg);
    }
    if (unread.isEmpty())
        return {};
    return QStringLiteral("These registers could not be read from the controller: %1.\r\n"
                          "Their values in the document were kept as they were.")
        .arg(unread.join(QStringLiteral(", ")));
}

void UploadToPc::FailToStart(bool portOpened, const std::exception &failure)
{
    StopWatching();
    EndTransferStartOffline(window_, Varbex_, portOpened, failure, view_, dialog_, msgb_);
}

// A tick that cannot go on (the port did not open again for online mode, ...) ends offline, as a
// start that fails does.
void UploadToPc::FailInTick(const std::exception &failure)
{
    StopWatching();
    calls_.MNU_Disconnect_Click();
    dialog_.Unload();
    window_.setEnabled(true);
    msgb_.FUN_Show_Msgb(PortOpenErrorText(failure), MsgbStyle::Critical, QStringLiteral("Config"));
}

// Every end of the upload, the cancelled one too, comes here.
void UploadToPc::StopWatching()
{
    TMR_Actualiza_valores.setEnabled(false);
    connection_.Running = ConnectionState::Transfer::None;
    watch_.Stop();
}
