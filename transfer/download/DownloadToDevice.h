#pragma once
#include "transfer/download/CellDownloadPlan.h"
#include "transfer/download/DownloadCells.h"
#include "transfer/progress/Info_Rec_Errors.h"
#include "transfer/progress/PollStepWatch.h"
#include "transfer/progress/TransferParts.h"
#include "values/registers/ReadRegisters.h"

#include <QList>
#include <QString>

#include <exception>
#include <functional>

class RegisterSource;

// Transfer, "&Download to Device": every data cell of every modifiable column goes to the
// controller as its plan says, one request at a time, behind the progress dialog. The registers
// that values merge with are read from the controller first. Every retry, every request the
// control gives up and every cell that could not be sent leaves a record; the dialog offers
// Cancel, and lost communication ends the download after the cell that found it. A clean download
// of a template with "ALWAYS" blocks goes online; one with records stays offline and says so, and
// one that ends with values not written, by lost communication too, names them.
class DownloadToDevice
{
public:
    // store: the control's register store as the model reads it.
    DownloadToDevice(const TransferParts &parts, const RegisterSource &store,
                     std::function<void()> PRO_Enter_Online_Mode);

    // Runs the whole download, yielding while it waits; no failure leaves it.
    void MNU_Download_Click();

private:
    // How the download stopped before its end sequence, if it did.
    enum class Stop { None, Cancelled, LostCommunication };
    // What became of one request.
    enum class Outcome { Accepted, GivenUp, Cancelled };

    // A cell that the download could not write, and why.
    struct NotWritten {
        DownloadCell at;
        QString Address;
        QString Text;
        QString reason;
    };

    // Reads the polling blocks that hold the registers the cells' values merge with.
    Stop ReadMergePartners(const QList<DownloadCell> &cells);
    Stop TransferCell(const DownloadCell &at);
    void Send(const CellDownloadPlan &plan);
    // Waits while the control works on the request, with a record for every retry it sees.
    Outcome AwaitRequest(const DownloadCell &at, const ConstCellRec &cell);
    void RecordGivenUp(const DownloadCell &at, const ConstCellRec &cell, int retries);
    void RecordRefused(const DownloadCell &at, const ConstCellRec &cell, const QString &reason);
    Info_Rec_Errors RequestRecord(const ConstCellRec &cell, int retry, const QString &response) const;
    bool IsNotWritten(const DownloadCell &at) const;
    bool Cancelled();
    void StopOnLostCommunication(const QList<DownloadCell> &unsent);
    void ListUnsent(const DownloadCell &at);
    void StopAsCancelled();
    void End();
    QString RecordsText() const;
    void FailToRun(bool portOpened, const std::exception &failure);

    TransferParts parts_;
    const RegisterSource &store_;
    std::function<void()> PRO_Enter_Online_Mode_;

    PollStepWatch watch_;
    // Registers read from the controller, or written and accepted, in this download.
    ReadRegisters read_;
    QList<NotWritten> notWritten_;
};
