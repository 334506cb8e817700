#include "transfer/TransferCancel.h"

#include "mainwindow/PrincipalFields.h"
#include "transfer/Porcentaje.h"
#include "values/StatusLine.h"

TransferCancel::TransferCancel(PrincipalFields &fields, QWidget &window, Porcentaje &dialog,
                               StatusLine &status, std::function<void()> MNU_Disconnect_Click)
    : fields_(fields), window_(window), dialog_(dialog), status_(status),
      MNU_Disconnect_Click_(std::move(MNU_Disconnect_Click))
{
    connect(&dialog, &Porcentaje::CancelConfirmed, this, [this] { CancelTransfer = true; });
}

void TransferCancel::FUN_Transfer_Cancelled(bool IsUpload, bool &Cancelled)
{
    Cancelled = CancelTransfer;
    if (!CancelTransfer)
        return;
    fields_.TransferInProgress = false;
    MNU_Disconnect_Click_();
    dialog_.Unload();
    status_.Show(IsUpload ? QStringLiteral("Upload cancelled...") : QStringLiteral("Download cancelled..."));
    window_.setEnabled(true);
}
