#pragma once
#include <QObject>

#include <functional>

class Porcentaje;
class QWidget;
class StatusLine;
struct ConnectionState;

// A confirmed Cancel in the progress dialog does not stop a transfer at once: it is kept here,
// and the transfer ends itself at its next check. (A QObject so that the dialog's answer never
// reaches it once it is gone.)
class TransferCancel : public QObject
{
public:
    // The dialog's Yes to its question sets CancelTransfer.
    TransferCancel(ConnectionState &connection, QWidget &window, Porcentaje &dialog, StatusLine &status,
                   std::function<void()> MNU_Disconnect_Click);

    // Cleared by each transfer as it starts.
    bool CancelTransfer = false;

    // Cancelled tells whether the transfer must stop. When it must, the communication has ended
    // (offline, port closed), the dialog is gone, the status line says which transfer was
    // cancelled and the main window is enabled again.
    void FUN_Transfer_Cancelled(bool IsUpload, bool &Cancelled);

private:
    ConnectionState &connection_;
    QWidget &window_;
    Porcentaje &dialog_;
    StatusLine &status_;
    std::function<void()> MNU_Disconnect_Click_;
};
