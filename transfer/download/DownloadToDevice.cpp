/*
 * Runs a download of the configuration's cells to the controller and reports every value that did
 * not reach it. MNU_Download_Click opens the port and lists the cells. It then polls the blocks
 * that merged values need, so that read_ records the fresh registers, and plans and sends each
 * cell in order. After each write it yields until the control's forcing flag drops, a cancel comes
 * or a stall deadline passes. Refusals and given-up writes go to TransferErrors and notWritten_,
 * which End, StopOnLostCommunication and RecordsText turn into the closing message.
 */
#include "transfer/download/DownloadToDevice.h"

#include "modbusmaster/VarbexInterface.h"
#include "model/records/Declara_Quorvex.h"
#include "model/scanning/Blanks.h"
#include "platform/FlexGrid.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"
#include "platform/YieldWait.h"
#include "transfer/download/MergePartnerBlocks.h"
#include "transfer/online/ConnectionState.h"
#include "transfer/progress/ControlStall.h"
#include "transfer/progress/Porcentaje.h"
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

using Kind = CellDownloadPlan::Kind;

// Milliseconds yielded after each text-block write, before its block status line is shown.
constexpr int TextBlockPauseMs = 500;
// Milliseconds yielded after the port closes and before the progress dialog unloads.
constexpr int EndPauseMs = 1000;
// The end message names at most this many cells.
constexpr int NamedCells = 10;
const QString Transferring = QStringLiteral("Transferring data to controller...");
const QString NoResponse = QStringLiteral("No Response");
// Reason given to cells that the loop never reached once communication was lost.
const QString NotSent = QStringLiteral("Not sent, the controller does not respond");

// A record of the cell's value, without frames.
Info_Rec_Errors CellRecord(const ConstCellRec &cell, int retry, const QString &response)
{
    // Every record is labelled FC-6 whatever write produced it. The retry count is clamped to fit
    // its byte, so 300 becomes 255.
    Info_Rec_Errors record;
    record.FunctionCode = QStringLiteral("FC-6");
    record.Register = cell.Address;
    record.Value = cell.Text;
    record.Response = response;
    record.RetryNumber = std::uint8_t(std::min(retry, 255));
    return record;
}

QString WriteStatus(const ConstCellRec &cell, bool written)
{
    return QStringLiteral("Write: %1 @%2 ...%3")
        .arg(cell.Text, cell.Address, written ? QStringLiteral("Completed") : QStringLiteral("Failed"));
}

QString TextBlockStatus(const CellDownloadPlan &plan, bool written)
{
    // The last register is first plus count minus one. Both %1 markers take plan.first, so 16
    // values from 400 read "Writing ascii block: 400-415 @400".
    const std::int32_t last = plan.first + std::int32_t(plan.values.size()) - 1;
    return QStringLiteral("Writing ascii block: %1-%2 @%1 ...%3")
        .arg(plan.first)
        .arg(last)
        .arg(written ? QStringLiteral("Completed") : QStringLiteral("Failed"));
}

} // namespace

DownloadToDevice::DownloadToDevice(const TransferParts &parts, const RegisterSource &store,
                                   std::function<void()> PRO_Enter_Online_Mode)
    : parts_(parts), store_(store), PRO_Enter_Online_Mode_(std::move(PRO_Enter_Online_Mode)),
      watch_(parts.Varbex)
{
}

void DownloadToDevice::MNU_Download_Click()
{
    // Becomes true only after Activa_comunicacion returns, and tells FailToRun whether the failure
    // came before or after that point.
    bool portOpened = false;
    try {
        parts_.Varbex.PRO_Limpia_Error_Forzado();
        parts_.records.ClearStatusCollections();
        parts_.cancel.CancelTransfer = false;
        parts_.Varbex.PRO_Grupo_Modbus_Activo(QStringLiteral("NONE"));
        parts_.connection.ActiveModbusGroup = parts_.Varbex.FUN_Grupo_Modbus_activo();
        parts_.Varbex.Activa_comunicacion();
        portOpened = true;
        parts_.view.Status.Show(Transferring);
        parts_.view.PanelTx.clear();
        parts_.view.PanelRx.clear();
        const QList<DownloadCell> cells = DownloadCells(parts_.Declara, parts_.FLX_Configuration.Rows() - 1);
        parts_.window.setEnabled(false);
        parts_.view.PanelCommunication.setText(QStringLiteral("Download"));
        // The dialog's step count is clamped to int because the list size is a qsizetype.
        // TransferCell steps the dialog once per cell, but not for a cancelled one.
        parts_.dialog.Start(Transferring,
                            int(std::min<qsizetype>(cells.size(), std::numeric_limits<int>::max())));
        // Polling is off while cells are written; ReadMergePartners turns it on only for its own
        // reads.
        parts_.Varbex.PRO_offline();
        parts_.Varbex.Limpiar_TX_RX();
        parts_.connection.Running = ConnectionState::Transfer::Download;
        // Registers read or written in an earlier download are forgotten, so merged values rest
        // only on this run's reads and writes.
        read_.Clear();
        notWritten_.clear();

        // Partner blocks are read before any write, so plans that merge with the controller's
        // registers can find them in read_.
        Stop stop = ReadMergePartners(cells);
        qsizetype next = 0;
        // next counts the cells taken, so after lost communication cells.mid(next) holds exactly
        // those never tried.
        while (next < cells.size() && stop == Stop::None)
            stop = TransferCell(cells[next++]);
        switch (stop) {
        case Stop::None:
            End();
            break;
        case Stop::Cancelled:
            StopAsCancelled();
            break;
        case Stop::LostCommunication:
            StopOnLostCommunication(cells.mid(next));
            break;
        }
    } catch (const std::exception &failure) {
        // Any std::exception from opening the port or from the transfer ends the download offline,
        // through the same path as a failed start.
        FailToRun(portOpened, failure);
    }
}

// The control polls from block 1 on until it has read, or given up, every block wanted.
DownloadToDevice::Stop DownloadToDevice::ReadMergePartners(const QList<DownloadCell> &cells)
{
    // With no blocks to read, no polling is started and the stop stays None.
    QSet<std::int32_t> unread = MergePartnerBlocks(parts_.Declara, cells);
    if (unread.isEmpty())
        return Stop::None;
    Stop stop = Stop::None;
    ControlStall stall(parts_.Varbex);
    watch_.Start();
    parts_.Varbex.PRO_online();
    const auto readOrStopped = [&] {
        if (Cancelled()) {
            stop = Stop::Cancelled;
            return true;
        }
        // A failed request leaves its block in unread. A BlockRead adds the block's registers to
        // read_. Any other event kind removes the block without adding its registers.
        for (const PollStepEvent &event : watch_.Take()) {
            if (event.kind == PollStepEvent::Kind::RequestFailed)
                continue;
            if (event.kind == PollStepEvent::Kind::BlockRead) {
                const HoldingBlockRec &block = parts_.Declara.HoldingBlocks(event.Block);
                read_.Add(block.StartReg, block.EndReg);
            }
            unread.remove(event.Block);
        }
        // Lost communication is checked after the events are taken, so blocks already reported
        // still count as read.
        if (parts_.Varbex.FUN_Lost_communication()) {
            stop = Stop::LostCommunication;
            return true;
        }
        return unread.isEmpty();
    };
    // Yields to the event loop until every wanted block is settled, a cancel or lost link stops
    // the reads, or the stall deadline passes. On a deadline, stop stays None and the download
    // goes on with what was read.
    YieldUntil(readOrStopped, [&] { return stall.Deadline(); });
    watch_.Stop();
    // Polling is turned off again before the cell writes begin.
    parts_.Varbex.PRO_offline();
    return stop;
}

DownloadToDevice::Stop DownloadToDevice::TransferCell(const DownloadCell &at)
{
    CellRec cell = parts_.Declara.Model.Fields(at.n).Cells(at.r, at.c);
    // A new FreshRegisters over read_ is built for each cell, so each plan sees the registers
    // written by the cells before it.
    const CellDownloadPlan plan = DownloadPlanOfCell(
        parts_.Declara, at.n, at.r, at.c, FreshRegisters{store_, read_, parts_.Declara.SlaveNumber});
    switch (plan.kind) {
    case Kind::NotDownloadable:
        parts_.view.Status.Show(cell.Address + QStringLiteral(" ...No Download"));
        break;
    case Kind::Refused:
        RecordRefused(at, cell, plan.refusal);
        parts_.view.Status.Show(WriteStatus(cell, false));
        break;
    case Kind::WrittenWithNeighbour:
        // A last-column K7290 text shows as written unless its left neighbour is on notWritten_.
        parts_.view.Status.Show(WriteStatus(cell, !IsNotWritten({at.n, at.r, at.c - 1})));
        break;
    case Kind::SingleRegister:
    case Kind::RegisterRange:
    case Kind::TextBlock: {
        if (plan.padded) {
            cell.Text = plan.padded->cellText;
            parts_.Declara.Model.Fields(at.n).Cells(at.r, at.c + 1).Text = plan.padded->neighbourText;
        }
        Send(plan);
        // A cancel returns at once, skipping the status line and the dialog step.
        const Outcome outcome = AwaitRequest(at, cell);
        if (outcome == Outcome::Cancelled)
            return Stop::Cancelled;
        const bool written = outcome == Outcome::Accepted;
        // The next value that merges with these registers takes them as written.
        if (written)
            read_.Add(plan.first, plan.first + std::int32_t(plan.values.size()) - 1);
        if (plan.kind == Kind::TextBlock) {
            YieldFor(TextBlockPauseMs);
            parts_.view.Status.Show(TextBlockStatus(plan, written));
        }
        parts_.view.Status.Show(WriteStatus(cell, written));
        break;
    }
    }
    parts_.dialog.Step();
    // Lost communication is checked after every cell, even one that sent nothing, and stops the
    // loop before the next cell.
    return parts_.Varbex.FUN_Lost_communication() ? Stop::LostCommunication : Stop::None;
}

void DownloadToDevice::Send(const CellDownloadPlan &plan)
{
    if (plan.kind == Kind::SingleRegister) {
        // A single write addresses the slave by Declara.SlaveNumber.
        parts_.Varbex.Forza_Single_Analoga_1(parts_.Declara.SlaveNumber, plan.first, plan.values[0]);
        return;
    }
    // The control does not send arrdat[0].
    QVector<std::int32_t> arrdat{0};
    // The plan's values therefore start at arrdat[1].
    arrdat.append(plan.values);
    // A multiple write addresses the slave by the RTU text the control reports. QString::toInt
    // gives 0 for text that is not a number.
    parts_.Varbex.Forza_Multiple_Analoga_1(parts_.Varbex.FUN_RTU().toInt(), plan.first, arrdat);
}

DownloadToDevice::Outcome DownloadToDevice::AwaitRequest(const DownloadCell &at, const ConstCellRec &cell)
{
    // r0 holds the last retry counter seen. A change means the control repeated the request or
    // gave it up.
    std::uint8_t r0 = parts_.Varbex.FUN_Obtiene_Retry();
    int retries = 0;
    bool cancelled = false;
    ControlStall stall(parts_.Varbex);
    const auto writeEnded = [&] {
        // Each poll copies the control's forcing flag into the connection state, and the write
        // ends when that flag drops.
        parts_.connection.Forcing = parts_.Varbex.FUN_Forzando_analoga();
        cancelled = Cancelled();
        if (cancelled)
            return true;
        // The control moves its counter once per repetition, and back to 0 when it gives up.
        if (parts_.Varbex.FUN_Obtiene_Retry() != r0) {
            const QString e = parts_.Varbex.FUN_Obtiene_Exception_Response();
            // Each counter change adds a record numbered from 1, with the control's exception
            // reply or "No Response" and the frames of that attempt.
            parts_.records.TransferErrors.append(
                RequestRecord(cell, ++retries, TrimBlanks(e).isEmpty() ? NoResponse : e));
            parts_.Varbex.PRO_Limpia_Exception_Response();
            r0 = parts_.Varbex.FUN_Obtiene_Retry();
        }
        return !parts_.connection.Forcing;
    };
    YieldUntil(writeEnded, [&] { return stall.Deadline(); });
    if (cancelled) {
        parts_.connection.Forcing = false;
        return Outcome::Cancelled;
    }
    // Still pending: the control stalled, and the write is dropped.
    const bool stalled = parts_.connection.Forcing;
    if (stalled) {
        parts_.Varbex.PRO_offline();
        parts_.connection.Forcing = false;
    }
    // A write is accepted only when it ended before the deadline and the control holds no forcing
    // error.
    if (!stalled && !parts_.Varbex.FUN_Error_Forzado())
        return Outcome::Accepted;
    // A stalled write is counted as given up, just like one the control refused.
    RecordGivenUp(at, cell, retries);
    return Outcome::GivenUp;
}

// An exception other than Busy gives a final record. So does a request given up without a
// repetition seen (Retries 0 or 1, or a Busy reply with no retry), which would else leave none.
void DownloadToDevice::RecordGivenUp(const DownloadCell &at, const ConstCellRec &cell, int retries)
{
    const QString e = parts_.Varbex.FUN_Obtiene_Exception_Response();
    if (!e.isEmpty() && e.compare(QLatin1String("BUSY"), Qt::CaseInsensitive) != 0)
        parts_.records.TransferErrors.append(RequestRecord(
            cell, 0, TrimBlanks(e).isEmpty() ? QStringLiteral("No Response (Exception Response)") : e));
    else if (retries == 0)
        parts_.records.TransferErrors.append(RequestRecord(cell, 0, e.isEmpty() ? NoResponse : e));
    // The forcing error is cleared so that the next cell's AwaitRequest does not read it as its
    // own failure.
    parts_.Varbex.PRO_Limpia_Error_Forzado();
    // By this point a record of this request always exists, from the branches above or from
    // AwaitRequest's repetitions, so last() gives its final response.
    notWritten_.append({at, cell.Address, cell.Text, parts_.records.TransferErrors.last().Response});
}

void DownloadToDevice::RecordRefused(const DownloadCell &at, const ConstCellRec &cell, const QString &reason)
{
    // A refusal carries retry 0 and no frames, since nothing was sent.
    parts_.records.TransferErrors.append(CellRecord(cell, 0, reason));
    notWritten_.append({at, cell.Address, cell.Text, reason});
}

Info_Rec_Errors DownloadToDevice::RequestRecord(const ConstCellRec &cell, int retry,
                                                const QString &response) const
{
    Info_Rec_Errors record = CellRecord(cell, retry, response);
    record.Received = parts_.Varbex.FUN_Obtiene_Cadena_Rx();
    record.Transmitted = parts_.Varbex.FUN_Obtiene_Cadena_Tx();
    return record;
}

bool DownloadToDevice::IsNotWritten(const DownloadCell &at) const
{
    // A linear search, used by WrittenWithNeighbour cells to ask about the cell to their left.
    return std::any_of(notWritten_.cbegin(), notWritten_.cend(),
                       [&](const NotWritten &cell) { return cell.at == at; });
}

bool DownloadToDevice::Cancelled()
{
    bool cancelled = false;
    // The answer comes back through the second argument.
    parts_.cancel.FUN_Transfer_Cancelled(false, cancelled);
    return cancelled;
}

// The dialog stays with Ok and the error; the menu items keep their state. The message names
// every value that did not reach the controller, those never sent included.
void DownloadToDevice::StopOnLostCommunication(const QList<DownloadCell> &unsent)
{
    // Running is cleared before the shared lost-communication ending runs.
    parts_.connection.Running = ConnectionState::Transfer::None;
    EndTransferOnLostCommunication(parts_);
    // Each untried cell is planned again against read_ as it stands, and its kind alone decides
    // whether it is listed.
    for (const DownloadCell &at : unsent)
        ListUnsent(at);
    // With every untried cell skipped and nothing failed before, no message is shown.
    if (!notWritten_.isEmpty())
        parts_.msgb.FUN_Show_Msgb(RecordsText(), MsgbStyle::Exclamation, ProductName);
}

// A cell the download never reached; the skip list's cells would send nothing anyway, and a text
// carried by its left neighbour went with it or not.
void DownloadToDevice::ListUnsent(const DownloadCell &at)
{
    const ConstCellRec cell = parts_.Declara.Model.Fields(at.n).Cells(at.r, at.c);
    const Kind kind = DownloadPlanOfCell(parts_.Declara, at.n, at.r, at.c,
                                         FreshRegisters{store_, read_, parts_.Declara.SlaveNumber})
                          .kind;
    if (kind == Kind::NotDownloadable)
        return;
    // The left neighbour comes earlier in the cell order. By now it is on notWritten_ if it
    // failed, or because it was itself listed as unsent.
    if (kind == Kind::WrittenWithNeighbour && !IsNotWritten({at.n, at.r, at.c - 1}))
        return;
    notWritten_.append({at, cell.Address, cell.Text, NotSent});
}

// The cancel check has ended the communication and closed the dialog.
void DownloadToDevice::StopAsCancelled()
{
    parts_.connection.Forcing = false;
    // Only the state is reset here; the communication and the dialog were already closed by the
    // cancel check.
    parts_.window.setEnabled(true);
    parts_.connection.Running = ConnectionState::Transfer::None;
}

void DownloadToDevice::End()
{
    parts_.connection.Running = ConnectionState::Transfer::None;
    parts_.Varbex.Desactiva_comunicacion();
    parts_.Varbex.FUN_Cierra_Puerto();
    // The port is closed before the one-second pause, and the dialog unloads after it.
    YieldFor(EndPauseMs);
    parts_.dialog.Unload();
    parts_.view.Status.Show(QStringLiteral("Ready"));
    parts_.window.setEnabled(true);
    // A download with records stays offline.
    if (!parts_.records.TransferErrors.isEmpty()) {
        parts_.view.MNU_Download.setEnabled(true);
        parts_.view.MNU_Upload.setEnabled(true);
        parts_.msgb.FUN_Show_Msgb(RecordsText(), MsgbStyle::Exclamation, ProductName);
        return;
    }
    // With no records, online mode follows only when AlwaysBlockCount is above 0; otherwise both
    // transfer menus are enabled again.
    if (parts_.Declara.AlwaysBlockCount > 0) {
        PRO_Enter_Online_Mode_();
    } else {
        parts_.view.MNU_Download.setEnabled(true);
        parts_.view.MNU_Upload.setEnabled(true);
    }
}

QString DownloadToDevice::RecordsText() const
{
    const QString offline = QStringLiteral("\r\nThe tool stays offline.");
    // TransferErrors can hold records of repeated requests that finally succeeded while
    // notWritten_ stays empty. This message covers that case.
    if (notWritten_.isEmpty())
        return QStringLiteral("Every value was written, but the controller did not take every request at "
                              "once.") +
               offline;
    QStringList lines{QStringLiteral("These values were not written to the controller:")};
    // At most NamedCells cells are named. For example, 13 cells give 10 lines and then "... and 3
    // more."
    for (qsizetype i = 0; i < std::min<qsizetype>(notWritten_.size(), NamedCells); ++i) {
        const NotWritten &cell = notWritten_[i];
        lines << QStringLiteral("%1 (%2): %3").arg(cell.Address, cell.Text, cell.reason);
    }
    if (notWritten_.size() > NamedCells)
        lines << QStringLiteral("... and %1 more.").arg(notWritten_.size() - NamedCells);
    return lines.join(QStringLiteral("\r\n")) + offline;
}

// As the upload's start failure: offline, with the port's message.
void DownloadToDevice::FailToRun(bool portOpened, const std::exception &failure)
{
    parts_.connection.Running = ConnectionState::Transfer::None;
    // Stops the poll watch in case the failure came inside ReadMergePartners while it was running.
    watch_.Stop();
    EndTransferStartOffline(parts_.window, parts_.Varbex, portOpened, failure, parts_.view, parts_.dialog,
                            parts_.msgb);
}
