// Upload to PC with the scripted control: the start, the 10 ms tick through the poll steps, and
// each of its ends (complete, with records, lost communication, cancelled, a port that will not
// open, a template without polling blocks).
#include "tests/transfer/ScriptedPolling.h"
#include "tests/transfer/UploadHarness.h"

#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

// Made before the harness, which connects to it.
struct WithScriptedControl {
    ScriptedVarbex scripted;
};

// Bases are built in the order listed, so WithScriptedControl, coming before UploadHarness, has
// scripted ready when it is handed to the harness constructor.
class UploadToPcTest : public ::testing::Test, protected WithScriptedControl, public UploadHarness
{
protected:
    // Three polling blocks, unless a test sets another count before starting.
    UploadToPcTest() : UploadHarness(scripted) { scripted.blockCount = 3; }

    // Clears what the start itself called, so calls and steps show only what the following ticks
    // cause.
    void Start()
    {
        upload.MNU_Upload_Click();
        scripted.calls.clear();
        steps.clear();
    }

    // The timer handler is called by hand, so each poll step happens at a Tick the test chooses
    // rather than on a real timer.
    void Tick() { upload.TMR_Actualiza_valores_Timer(); }

    // The upload's state while its polling runs.
    void ExpectPolling()
    {
        EXPECT_EQ(link.Running, ConnectionState::Transfer::Upload);
        EXPECT_TRUE(upload.TMR_Actualiza_valores.Enabled());
        EXPECT_FALSE(window.isEnabled());
        EXPECT_TRUE(dialog.isVisible());
    }

    // The upload's state after any of its ends.
    void ExpectEnded()
    {
        EXPECT_EQ(link.Running, ConnectionState::Transfer::None);
        EXPECT_FALSE(upload.TMR_Actualiza_valores.Enabled());
        EXPECT_TRUE(window.isEnabled());
    }

    // The calls that end a transfer, in the order the control receives them.
    const QStringList Stop{"Desactiva_comunicacion", "FUN_Cierra_Puerto", "PRO_offline"};
    // The message for an upload whose second block was given up; its line break is \r\n.
    const QString Unread2 = QStringLiteral("These registers could not be read from the controller: 40011 to "
                                           "40020.\r\nTheir values in the document were kept as they were.");
};

TEST_F(UploadToPcTest, StartsPollingEveryBlockBehindTheDialog)
{
    // Leftovers from an earlier transfer: the start must clear both the records and the cancel
    // flag.
    records.TransferErrors.append(Retry("1", "2", 1));
    cancel.CancelTransfer = true;
    upload.MNU_Upload_Click();

    EXPECT_TRUE(records.TransferErrors.isEmpty());
    EXPECT_FALSE(cancel.CancelTransfer);
    // The exact order in which the start calls the control, ending with PRO_online once
    // communication is active.
    EXPECT_EQ(scripted.calls,
              (QStringList{"PRO_Grupo_Modbus_Activo NONE", "Limpiar_TX_RX", "Limpia_Retry",
                           "Inicializa_Contador_Bloques", "Activa_comunicacion", "PRO_online"}));
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(link.ActiveModbusGroup, QStringLiteral("NONE"));
    EXPECT_EQ(PanelCommunication.text(), QStringLiteral("Upload"));
    EXPECT_EQ(PanelStatus.text(), QStringLiteral("Uploading... Wait a moment please"));
    EXPECT_TRUE(PanelTx.text().isEmpty());
    EXPECT_TRUE(PanelRx.text().isEmpty());
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Uploading data from the controller..."));
    // One progress step per polling block, since blockCount is 3.
    EXPECT_EQ(dialog.Progress_Bar->maximum(), 3);
    ExpectPolling();
}

TEST_F(UploadToPcTest, CompletesOnTheTickAfterTheLastBlockIsReadAndGoesOnline)
{
    Start();
    ScriptedPolling polling(scripted, 3);
    // Each block read moves the bar by one on the tick that follows it.
    for (int block = 1; block <= 2; ++block) {
        polling.ReadBlock();
        Tick();
        EXPECT_EQ(dialog.Progress_Bar->value(), block);
        ExpectPolling();
    }
    // A request on the wire is no progress.
    polling.Send();
    Tick();
    EXPECT_EQ(dialog.Progress_Bar->value(), 2);
    // Accepting the last block's reply lets this tick end the upload.
    polling.Accept();
    Tick();

    EXPECT_EQ(scripted.calls, Stop);
    // The loads cover all three blocks, 40001 to 40030, and going online comes only after them.
    EXPECT_EQ(steps, Loads() + QStringList{"PRO_Enter_Online_Mode"});
    EXPECT_TRUE(loadedFrom.HoldsAll(40001, 40030));
    EXPECT_TRUE(records.TransferErrors.isEmpty());
    EXPECT_TRUE(msgb.shown.empty());
    EXPECT_EQ(PanelStatus.text(), QStringLiteral("Ready"));
    EXPECT_FALSE(dialog.isVisible());
    ExpectEnded();
}

TEST_F(UploadToPcTest, AValueThatChangedMarksTheDocumentOnceAfterTheLoads)
{
    // The loads report changes, yet PRO_Title_Modified comes once, after all the loads and before
    // going online.
    loadChanges = 3;
    Start();
    ScriptedPolling polling(scripted, 3);
    for (int block = 1; block <= 3; ++block) {
        polling.ReadBlock();
        Tick();
    }
    EXPECT_EQ(steps, Loads() + QStringList({"PRO_Title_Modified", "PRO_Enter_Online_Mode"}));
}

TEST_F(UploadToPcTest, WithoutAlwaysBlocksACleanUploadStaysOfflineWithItsCommandsAvailable)
{
    // With no always-polled blocks, a clean upload ends without entering online mode and leaves
    // Download and Upload enabled.
    Declara.AlwaysBlockCount = 0;
    Start();
    ScriptedPolling polling(scripted, 3);
    for (int block = 1; block <= 3; ++block) {
        polling.ReadBlock();
        Tick();
    }
    EXPECT_EQ(steps, Loads());
    EXPECT_TRUE(MNU_Download.isEnabled());
    EXPECT_TRUE(MNU_Upload.isEnabled());
    EXPECT_EQ(PanelCommunication.text(), QStringLiteral("Upload"));
    ExpectEnded();
}

TEST_F(UploadToPcTest, EveryFailedReadOfAGivenUpBlockLeavesARecordAndItsValuesStay)
{
    struct Case {
        int retries;
        bool bytesCame;
        QString exception;
        QList<Info_Rec_Errors> records;
    };
    // Retries counts attempts, with 0 treated as 1: retries 2 gives two records, while 0 and 1
    // give one. bytesCame tells whether the silent block's requests drew any bytes back.
    const Case cases[] = {
        {3, false, "", {Retry("40011", "40020", 1), Retry("40011", "40020", 2), Retry("40011", "40020", 3)}},
        {2, true, "", {Retry("40011", "40020", 1), Retry("40011", "40020", 2)}},
        {1, false, "", {Retry("40011", "40020", 1)}},
        {0, false, "", {Retry("40011", "40020", 1)}},
        // A busy controller, given up at once; the control's exception text is the response.
        {0, true, "Busy", {Retry("40011", "40020", 1, "Busy")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.retries);
        // Set for every case before Start, so one case's Busy does not carry over into the next.
        scripted.exceptionResponse = c.exception;
        Start();
        // With Tick as its callback the helper drives the timer itself, so the blocks below end
        // the upload without Tick calls here.
        ScriptedPolling polling(scripted, c.retries, [this] { Tick(); });
        polling.ReadBlock();
        // The second block, 40011 to 40020, fails every attempt and is given up; the third block
        // is still read.
        polling.SilentBlock(c.bytesCame);
        polling.ReadBlock();

        EXPECT_EQ(records.TransferErrors, c.records);
        EXPECT_EQ(steps, Loads());
        EXPECT_TRUE(loadedFrom.HoldsAll(40001, 40010));
        EXPECT_FALSE(loadedFrom.Holds(40011));
        EXPECT_FALSE(loadedFrom.Holds(40020));
        EXPECT_TRUE(loadedFrom.HoldsAll(40021, 40030));
        ASSERT_EQ(msgb.shown.size(), 1u);
        EXPECT_EQ(msgb.shown[0].text, Unread2);
        EXPECT_EQ(msgb.shown[0].style, 48);
        EXPECT_EQ(PanelStatus.text(), QStringLiteral("Ready"));
        // Offline, the commands as they were.
        EXPECT_FALSE(MNU_Download.isEnabled());
        EXPECT_FALSE(MNU_Upload.isEnabled());
        ExpectEnded();
        // Cleared so the next case's check for exactly one message sees only its own.
        msgb.shown.clear();
    }
}

TEST_F(UploadToPcTest, AControllerThatNeverAnswersChangesNoValue)
{
    Start();
    // One attempt per block, so each silent block fails once and is given up: three records, and
    // one message naming all three ranges.
    ScriptedPolling polling(scripted, 1, [this] { Tick(); });
    for (int block = 1; block <= 3; ++block)
        polling.SilentBlock();
    EXPECT_EQ(records.TransferErrors.size(), 3);
    EXPECT_EQ(steps, Loads());
    for (std::int32_t reg : {40001, 40015, 40030})
        EXPECT_FALSE(loadedFrom.Holds(reg));
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_TRUE(
        msgb.shown[0].text.contains(QStringLiteral("40001 to 40010, 40011 to 40020, 40021 to 40030")));
}

TEST_F(UploadToPcTest, LostCommunicationStopsOnceABlockIsGivenUpAndLeavesTheModelAlone)
{
    Start();
    ScriptedPolling polling(scripted, 3);
    polling.ReadBlock();
    Tick();
    polling.Send();
    polling.Fail();
    // Set after one failed attempt on block 2, which still has two of its three attempts left.
    scripted.lostCommunication = true;
    // Lost in the middle of a block: the control is still retrying it.
    Tick();
    ExpectPolling();
    polling.Send();
    polling.Fail();
    polling.Send();
    polling.Fail();
    // The third failure gives the block up, and on this tick the lost link stops the upload before
    // any load, even of block 1, which was read.
    Tick();

    EXPECT_EQ(scripted.calls, Stop);
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(records.TransferErrors.size(), 3);
    // The dialog stays up, with only OK to dismiss it and the bar reset to 0.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Error. The controller does not respond."));
    EXPECT_FALSE(dialog.BOT_Cancel->isVisible());
    EXPECT_TRUE(dialog.Bot_Ok->isVisible());
    EXPECT_EQ(dialog.Progress_Bar->value(), 0);
    EXPECT_EQ(PanelCommunication.text(), QStringLiteral("Offline"));
    EXPECT_EQ(PanelStatus.text(), QStringLiteral("Error. The controller does not respond."));
    ExpectEnded();
}

TEST_F(UploadToPcTest, APortThatWillNotOpenEndsTheStartOffline)
{
    // Activa_comunicacion fails, so the start undoes it at once and goes offline.
    scripted.portFails = true;
    upload.MNU_Upload_Click();

    EXPECT_EQ(scripted.calls.mid(scripted.calls.indexOf("Activa_comunicacion")),
              (QStringList{"Activa_comunicacion", "Desactiva_comunicacion", "PRO_offline"}));
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "Error opening communication port\r\n/dev/ttyUSB0: Permission denied");
    EXPECT_EQ(msgb.shown[0].style, 16);
    EXPECT_EQ(msgb.shown[0].caption, QStringLiteral("Config"));
    EXPECT_EQ(PanelCommunication.text(), QStringLiteral("Offline"));
    // The status keeps the start's text; only the communication panel turns to Offline.
    EXPECT_EQ(PanelStatus.text(), QStringLiteral("Uploading... Wait a moment please"));
    EXPECT_FALSE(dialog.isVisible());
    ExpectEnded();
}

TEST_F(UploadToPcTest, APortThatWillNotOpenAgainInsideTheTickEndsOffline)
{
    // Entering online mode after the last load fails to open the port.
    onlineEntryFails = true;
    Start();
    ScriptedPolling polling(scripted, 3);
    for (int block = 1; block <= 3; ++block)
        polling.ReadBlock();
    // The failure must not escape the timer handler; it ends in a message and in
    // MNU_Disconnect_Click instead.
    EXPECT_NO_THROW(Tick());

    EXPECT_EQ(steps, Loads() + QStringList({"PRO_Enter_Online_Mode", "MNU_Disconnect_Click"}));
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text,
              "Error opening communication port\r\n/dev/ttyUSB0: No such file or directory");
    EXPECT_FALSE(dialog.isVisible());
    ExpectEnded();
}

TEST_F(UploadToPcTest, ATemplateWithoutPollingBlocksIsToldThereIsNothingToUpload)
{
    // With zero blocks, the start refuses before activating communication.
    scripted.blockCount = 0;
    upload.MNU_Upload_Click();
    EXPECT_FALSE(scripted.calls.contains("Activa_comunicacion"));
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text,
              QStringLiteral("The template of this document has no polling blocks: there is "
                             "nothing to upload from the controller."));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(steps.isEmpty());
    ExpectEnded();
}

TEST_F(UploadToPcTest, OnePollingBlockEndsAfterItsPasses)
{
    scripted.blockCount = 1;
    // The template holds one block too, matching blockCount.
    Declara.HoldingBlocks.RedimPreserve(1);
    for (int passes : {1, 2}) {
        SCOPED_TRACE(passes);
        // UploadPasses reads the single block that many times, and the bar's maximum follows it.
        link.UploadPasses = passes;
        Start();
        EXPECT_EQ(dialog.Progress_Bar->maximum(), passes);
        ScriptedPolling polling(scripted, 3, [this] { Tick(); });
        // Every pass but the last leaves the upload polling.
        for (int pass = 1; pass < passes; ++pass)
            polling.ReadBlock();
        ExpectPolling();
        polling.ReadBlock();
        EXPECT_EQ(steps, Loads() + QStringList{"PRO_Enter_Online_Mode"});
        EXPECT_TRUE(loadedFrom.HoldsAll(40001, 40010));
        ExpectEnded();
    }
}

TEST_F(UploadToPcTest, CancelStopsAtTheNextTickOnlyAfterYes)
{
    Start();
    ScriptedPolling polling(scripted, 3);
    polling.ReadBlock();
    // No keeps the upload going, so the next tick still moves the bar to 1.
    msgb.answers = {MsgbCode::No};
    dialog.BOT_Cancel->click();
    Tick();
    EXPECT_EQ(dialog.Progress_Bar->value(), 1);
    ExpectPolling();

    msgb.answers = {MsgbCode::Yes};
    dialog.BOT_Cancel->click();
    // Yes does not end the upload at once; the dialog stays up until the next tick.
    EXPECT_TRUE(dialog.isVisible());
    Tick();
    // The cancelling tick loads nothing, not even block 1, which was read, and only disconnects.
    EXPECT_EQ(steps, QStringList{"MNU_Disconnect_Click"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(PanelStatus.text(), QStringLiteral("Upload cancelled..."));
    ExpectEnded();
}

} // namespace
