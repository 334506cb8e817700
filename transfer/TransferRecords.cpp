/*
 * Logs traffic only during an upload or download. Each transmit/receive pair goes to the debug
 * text callback and into TransferTraffic. ClearStatusCollections empties both the errors and the
 * traffic lists.
 */
#include "transfer/TransferRecords.h"

#include "mainwindow/PrincipalFields.h"

TransferRecords::TransferRecords(const PrincipalFields &fields,
                                 std::function<void(const QString &)> AddDebugText)
    : fields_(fields), AddDebugText_(std::move(AddDebugText))
{
}

void TransferRecords::ClearStatusCollections()
{
    TransferErrors.clear();
    TransferTraffic.clear();
}

// Online polling and live writes leave no trace here.
void TransferRecords::Varbex_CadenasTXRX(const QString &TX, const QString &RX)
{
    // Outside a download or upload, nothing is logged or stored.
    if (!fields_.DownloadRunning && !fields_.UploadRunning)
        return;
    // Empty halves are skipped in the debug text, yet the pair is still stored as given.
    if (!TX.isEmpty())
        AddDebugText_(TX);
    if (!RX.isEmpty())
        AddDebugText_(RX);
    Info_Rec_Errors traffic;
    traffic.Received = RX;
    traffic.Transmitted = TX;
    TransferTraffic.append(traffic);
}
