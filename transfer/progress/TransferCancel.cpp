/*
 * Keeps a confirmed Cancel until the running transfer asks for it, then ends the communication and
 * gives the window back.
 */
#include "transfer/progress/TransferCancel.h"

#include "transfer/online/ConnectionState.h"
#include "transfer/progress/Porcentaje.h"
#include "values/grid/StatusLine.h"

TransferCancel::TransferCancel(ConnectionState &connection, QWidget &window, Porcentaje &dialog,
                               StatusLine &status, std::function<void()> MNU_Disconnect_Click)
    : connection_(connection), window_(window), dialog_(dialog), status_(status),
      MNU_Disconnect_Click_(std::move(MNU_Disconnect_Click))
{
    // Only the flag is set here; the teardown waits for the transfer's next check.
    connect(&dialog, &Porcentaje::CancelConfirmed, this, [this] { CancelTransfer = true; });
}

void TransferCancel::FUN_Transfer_Cancelled(bool IsUpload, bool &Cancelled)
{
    Cancelled = CancelTransfer;
    // With no cancel pending, Cancelled is false and nothing else changes.
    if (!CancelTransfer)
        return;
    // With Running cleared, later traffic events are no longer recorded.
    connection_.Running = ConnectionState::Transfer::None;
    MNU_Disconnect_Click_();
    dialog_.Unload();
    status_.Show(IsUpload ? QStringLiteral("Upload cancelled...") : QStringLiteral("Download cancelled..."));
    window_.setEnabled(true);
}
