// The records of a transfer: traffic only while a download or an upload runs, the debug window's
// text newest first, and both lists kept until the next transfer empties them.
#include "transfer/progress/TransferRecords.h"
#include "mainwindow/hosting/FrmDebug.h"
#include "transfer/online/ConnectionState.h"

#include <gtest/gtest.h>

namespace
{

// The records are tied to `link` to decide whether a transfer is running, and to a callback that
// writes each text into the debug window.
class TransferRecordsTest : public ::testing::Test
{
protected:
    // A record with only the two texts set, so whole lists can be compared.
    Info_Rec_Errors Traffic(const QString &TX, const QString &RX)
    {
        Info_Rec_Errors record;
        record.Transmitted = TX;
        record.Received = RX;
        return record;
    }

    ConnectionState link;
    FrmDebug debug;
    TransferRecords records{link, [this](const QString &text) { debug.AddNewest(text); }};
};

TEST_F(TransferRecordsTest, TrafficOutsideATransferLeavesNoRecordAndNoDebugText)
{
    // Text already in the window, to show that a new text goes above it and nothing is lost.
    debug.AddNewest(QStringLiteral("older"));
    records.Varbex_CadenasTXRX(QStringLiteral("T1"), QString());
    records.Varbex_CadenasTXRX(QString(), QStringLiteral("R1"));
    EXPECT_TRUE(records.TransferTraffic.isEmpty());
    // With link in its default state no transfer counts as running, so both events are ignored.
    EXPECT_EQ(debug.Text(), QStringLiteral("older\n"));
}

TEST_F(TransferRecordsTest, EitherTransferRecordsEveryEventAndPutsItsTextsNewestFirst)
{
    for (bool upload : {true, false}) {
        SCOPED_TRACE(upload ? "upload" : "download");
        FrmDebug shown;
        // Each round gets its own records and window, so the upload round's lists don't carry into
        // the download round.
        TransferRecords captured{link, [&shown](const QString &text) { shown.AddNewest(text); }};
        shown.AddNewest(QStringLiteral("older"));
        link.Running = upload ? ConnectionState::Transfer::Upload : ConnectionState::Transfer::Download;

        captured.Varbex_CadenasTXRX(QStringLiteral("T1"), QString());
        captured.Varbex_CadenasTXRX(QString(), QStringLiteral("R1"));
        // An event with no text is still an event of the transfer.
        captured.Varbex_CadenasTXRX(QString(), QString());

        EXPECT_EQ(captured.TransferTraffic,
                  (QList<Info_Rec_Errors>{Traffic("T1", ""), Traffic("", "R1"), Traffic("", "")}));
        EXPECT_TRUE(captured.TransferErrors.isEmpty());
        // Each text goes above the older ones; the event with no text adds none.
        EXPECT_EQ(shown.Text(), QStringLiteral("R1\nT1\nolder\n"));
    }
}

TEST_F(TransferRecordsTest, RecordsOutlastTheirTransferUntilTheNextOneClearsThem)
{
    records.ClearStatusCollections();
    EXPECT_TRUE(records.TransferErrors.isEmpty());
    EXPECT_TRUE(records.TransferTraffic.isEmpty());

    link.Running = ConnectionState::Transfer::Upload;
    records.Varbex_CadenasTXRX(QStringLiteral("T1"), QString());
    records.TransferErrors.append(Traffic("", "failed"));
    // Once no transfer runs, T2 is dropped, yet the records already made stay.
    link.Running = ConnectionState::Transfer::None;
    records.Varbex_CadenasTXRX(QStringLiteral("T2"), QString());
    EXPECT_EQ(records.TransferTraffic.size(), 1);
    EXPECT_EQ(records.TransferErrors.size(), 1);

    records.ClearStatusCollections();
    EXPECT_TRUE(records.TransferErrors.isEmpty());
    EXPECT_TRUE(records.TransferTraffic.isEmpty());
}

} // namespace
