#pragma once
#include "transfer/progress/Info_Rec_Errors.h"

#include <QList>
#include <QString>

#include <functional>

struct ConnectionState;

// The records of the current (or last) transfer: its retries and failures, and every frame the
// control reported while it ran. They stay until the next transfer starts, so that its end can
// tell whether it went cleanly.
class TransferRecords
{
public:
    // The running transfer gates the traffic; AddDebugText puts a frame text in
    // front of the debug window's text.
    TransferRecords(const ConnectionState &connection, std::function<void(const QString &)> AddDebugText);

    // Retry and failure records.
    QList<Info_Rec_Errors> TransferErrors;
    // One record per frame event.
    QList<Info_Rec_Errors> TransferTraffic;

    // A transfer starts: both lists emptied.
    void ClearStatusCollections();
    // The control's traffic event: while a transfer runs, the texts go to the debug window, TX
    // first, and the event becomes a traffic record, also when both texts are empty.
    void Varbex_CadenasTXRX(const QString &TX, const QString &RX);

private:
    const ConnectionState &connection_;
    std::function<void(const QString &)> AddDebugText_;
};
