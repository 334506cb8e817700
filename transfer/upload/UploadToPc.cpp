/*
 * Runs an upload from the controller, driven by a timer. MNU_Upload_Click resets the control, the
 * records and the counters, opens communication and arms the 10 ms tick. Each tick checks for a
 * cancel, drains the poll-step events of watch_ into read_ and the step count, and ends the upload
 * on lost communication or once stepsEnded_ reaches stepsToEnd_. Complete closes the port and
 * rebuilds values only from read_. Every end first goes through StopWatching.
 */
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
#include "transfer/progress/TransferLostCommunication.h"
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

// Shown when every block was read but AlwaysBlockCount is 0, so Complete leaves the tool offline.
const QString NothingToFollow =
    QStringLiteral("Ready. The template has no values to follow online: the tool stays offline.");

} // namespace

UploadToPc::UploadToPc(const TransferParts &parts, UploadCalls calls)
    : parts_(parts), calls_(std::move(calls)), watch_(parts.Varbex)
{
    QObject::connect(&TMR_Actualiza_valores, &ClassicTimer::Timer, [this] { TMR_Actualiza_valores_Timer(); });
}

void UploadToPc::MNU_Upload_Click()
{
    parts_.records.ClearStatusCollections();
    // A second click while an upload runs does nothing.
    if (parts_.connection.Running == ConnectionState::Transfer::Upload)
        return;
    // The control would poll nothing, and the upload would wait for ever.
    if (parts_.Varbex.FUN_Bloques_maximo() < 1) {
        parts_.msgb.FUN_Show_Msgb(QStringLiteral("The template of this document has no polling blocks: "
                                                 "there is nothing to upload from the controller."),
                                  MsgbStyle::Exclamation, ProductName);
        return;
    }
    // Tells the failure path whether Activa_comunicacion had returned, so a failure before the
    // port opened differs from one after.
    bool portOpened = false;
    try {
        parts_.cancel.CancelTransfer = false;
        parts_.Varbex.PRO_Grupo_Modbus_Activo(QStringLiteral("NONE"));
        parts_.connection.ActiveModbusGroup = parts_.Varbex.FUN_Grupo_Modbus_activo();
        parts_.view.PanelTx.clear();
        parts_.view.PanelRx.clear();
        parts_.window.setEnabled(false);
        parts_.view.PanelCommunication.setText(QStringLiteral("Upload"));
        parts_.view.Status.Show(QStringLiteral("Uploading... Wait a moment please"));
        // UploadPasses below 1 counts as one pass, and the product is taken in 64 bits. For
        // example, 3 passes over 4 blocks give 12 steps, and the upload completes once the 12th
        // step has ended.
        stepsToEnd_ =
            std::int64_t(std::max(parts_.connection.UploadPasses, 1)) * parts_.Varbex.FUN_Bloques_maximo();
        stepsEnded_ = 0;
        parts_.dialog.Start(QStringLiteral("Uploading data from the controller..."),
                            int(std::min<std::int64_t>(stepsToEnd_, std::numeric_limits<int>::max())));
        parts_.Varbex.Limpiar_TX_RX();
        parts_.Varbex.Limpia_Retry();
        read_.Clear();
        watch_.Start();
        parts_.Varbex.Inicializa_Contador_Bloques();
        parts_.Varbex.Activa_comunicacion();
        portOpened = true;
        parts_.Varbex.PRO_online();
        TMR_Actualiza_valores.setEnabled(true);
        parts_.connection.Running = ConnectionState::Transfer::Upload;
    } catch (const std::exception &failure) {
        FailToStart(portOpened, failure);
    }
}

void UploadToPc::TMR_Actualiza_valores_Timer()
{
    // Disarmed while the tick works; only the path that finds the upload still going arms it
    // again, so every early return leaves it off.
    TMR_Actualiza_valores.setEnabled(false);
    try {
        bool Cancelled = false;
        parts_.cancel.FUN_Transfer_Cancelled(true, Cancelled);
        if (Cancelled) {
            StopWatching();
            return;
        }
        // Lost communication shows once the control has given a block up.
        if (TakeStepEvents() > 0 && parts_.Varbex.FUN_Lost_communication()) {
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
        // Event Block indexes HoldingBlocks, which holds because the blocks were registered with
        // the control in index order.
        const HoldingBlockRec &block = parts_.Declara.HoldingBlocks(event.Block);
        // A failed request is recorded with the block's range and the control's exception
        // response, but it ends no step and does not move the dialog.
        if (event.kind == PollStepEvent::Kind::RequestFailed) {
            Info_Rec_Errors retry;
            retry.Received = QString::number(block.StartReg);
            retry.Transmitted = QString::number(block.EndReg);
            retry.FunctionCode = QStringLiteral("FC 3");
            retry.Response = parts_.Varbex.FUN_Obtiene_Exception_Response();
            if (retry.Response.isEmpty())
                retry.Response = QStringLiteral("No response");
            // RetryNumber is a byte, so the failure count is clamped: 300 failures record 255.
            retry.RetryNumber = std::uint8_t(std::min(event.Failure, 255));
            parts_.records.TransferErrors.append(retry);
            continue;
        }
        // Only a read block adds its registers; any other ending kind still counts as a step and
        // leaves its range for UnreadBlocksText to report.
        if (event.kind == PollStepEvent::Kind::BlockRead)
            read_.Add(block.StartReg, block.EndReg);
        ++ended;
        parts_.dialog.Step();
    }
    stepsEnded_ += ended;
    return ended;
}

// The model keeps the values it had; the dialog stays with Ok and the error.
void UploadToPc::StopOnLostCommunication()
{
    StopWatching();
    EndTransferOnLostCommunication(parts_);
    parts_.Varbex.PRO_offline();
}

void UploadToPc::Complete()
{
    StopWatching();
    parts_.Varbex.Desactiva_comunicacion();
    parts_.Varbex.FUN_Cierra_Puerto();
    parts_.Varbex.PRO_offline();
    bool changed = false;
    // Loads configuration rows 1 to Rows() - 1. The call sits before || changed so that no row is
    // skipped once an earlier one has changed.
    for (int row = 1; row < parts_.FLX_Configuration.Rows(); ++row)
        changed = calls_.PRO_Load_Block_From_Registers(std::int16_t(row), read_) || changed;
    calls_.PRO_Fill_Settings_Grid(std::int16_t(parts_.FLX_Configuration.Row()), false);
    // An upload that read nothing new leaves the document as it was.
    if (changed)
        calls_.PRO_Title_Modified();
    parts_.view.Status.Show(QStringLiteral("Ready"));
    parts_.dialog.Unload();
    parts_.window.setEnabled(true);
    // An upload with blocks unread stays offline, its menu items as they were. Requests that
    // needed a retry keep their records but do not keep the tool offline.
    const QString unread = UnreadBlocksText();
    if (!unread.isEmpty()) {
        parts_.msgb.FUN_Show_Msgb(unread, MsgbStyle::Exclamation, ProductName);
        return;
    }
    if (parts_.Declara.AlwaysBlockCount > 0) {
        calls_.PRO_Enter_Online_Mode();
    } else {
        parts_.view.Status.Show(NothingToFollow);
        parts_.view.MNU_Download.setEnabled(true);
        parts_.view.MNU_Upload.setEnabled(true);
    }
}

QString UploadToPc::UnreadBlocksText() const
{
    QStringList unread;
    for (long long k = 1; k <= parts_.Declara.HoldingBlocks.UBound(); ++k) {
        const HoldingBlockRec &block = parts_.Declara.HoldingBlocks(k);
        // A block is unread when read_ lacks any register of its range; a block from 100 to 109 is
        // listed as "100 to 109".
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
    EndTransferStartOffline(parts_.window, parts_.Varbex, portOpened, failure, parts_.view, parts_.dialog,
                            parts_.msgb);
}

// A tick that cannot go on (the port did not open again for online mode, ...) ends offline, as a
// start that fails does.
void UploadToPc::FailInTick(const std::exception &failure)
{
    StopWatching();
    calls_.MNU_Disconnect_Click();
    parts_.dialog.Unload();
    parts_.window.setEnabled(true);
    // PortOpenErrorText builds the text from the exception, shown in a Critical box titled Config.
    parts_.msgb.FUN_Show_Msgb(PortOpenErrorText(failure), MsgbStyle::Critical, QStringLiteral("Config"));
}

// Every end of the upload, the cancelled one too, comes here.
void UploadToPc::StopWatching()
{
    TMR_Actualiza_valores.setEnabled(false);
    // Clearing Running lets the next MNU_Upload_Click start again.
    parts_.connection.Running = ConnectionState::Transfer::None;
    watch_.Stop();
}
