/*
 * Records a confirmed cancel from the progress dialog. When polled, it ends the transfer: it
 * clears the running transfer, disconnects, closes the dialog, reports which direction was
 * cancelled and re-enables the window.
 */
#include "transfer/TransferCancel.h"

#include "transfer/ConnectionState.h"
#include "transfer/Porcentaje.h"

#include <QLabel>

TransferCancel::TransferCancel(ConnectionState &connection, QWidget &window, Porcentaje &dialog,
                               QLabel &PanelStatus, std::function<void()> MNU_Disconnect_Click)
    : connection_(connection), window_(window), dialog_(dialog), PanelStatus_(PanelStatus),
      MNU_Disconnect_Click_(std::move(MNU_Disconnect_Click))
{
    // Set when the dialog confirms; the poll below only reads it.
    connect(&dialog, &Porcentaje::CancelConfirmed, this, [this] { CancelTransfer = true; });
}

void TransferCancel::FUN_Transfer_Cancelled(bool IsUpload, bool &Cancelled)
{
    // Cancelled is written on every call and is false while no cancel was confirmed.
    Cancelled = CancelTransfer;
    if (!CancelTransfer)
        return;
    connection_.Running = ConnectionState::Transfer::None;
    MNU_Disconnect_Click_();
    dialog_.Unload();
    PanelStatus_.setText(IsUpload ? QStringLiteral("Upload cancelled...")
                                  : QStringLiteral("Download cancelled..."));
    window_.setEnabled(true);
}
