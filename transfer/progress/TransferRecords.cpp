/*
 * Echoes each frame to the debug window and keeps it as a traffic record, but only while a
 * transfer runs.
 */
#include "transfer/progress/TransferRecords.h"

#include "transfer/online/ConnectionState.h"

TransferRecords::TransferRecords(const ConnectionState &connection,
                                 std::function<void(const QString &)> AddDebugText)
    : connection_(connection), AddDebugText_(std::move(AddDebugText))
{
}

void TransferRecords::ClearStatusCollections()
{
    // Both lists are emptied so that the new transfer's outcome ignores the last transfer's
    // records.
    TransferErrors.clear();
    TransferTraffic.clear();
}

// Online polling and live writes leave no trace here.
void TransferRecords::Varbex_CadenasTXRX(const QString &TX, const QString &RX)
{
    if (connection_.Running == ConnectionState::Transfer::None)
        return;
    if (!TX.isEmpty())
        AddDebugText_(TX);
    if (!RX.isEmpty())
        AddDebugText_(RX);
    Info_Rec_Errors traffic;
    traffic.Received = RX;
    traffic.Transmitted = TX;
    // The list only grows during a transfer; only ClearStatusCollections empties it.
    TransferTraffic.append(traffic);
}
