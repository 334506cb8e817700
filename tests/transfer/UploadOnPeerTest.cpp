// The upload with the real control on the serial test peer: which blocks the control read is told
// from its own traffic, so that only their registers rebuild values, and every failed request of a
// block it gave up leaves a record, whatever the slave did and however few retries there are.
#include "ModbusPeer.h"

#include "platform/YieldWait.h"
#include "tests/support/HostedControlFixture.h"
#include "tests/transfer/UploadHarness.h"
#include "transfer/upload/RegisterPollingBlocks.h"

#include <QMap>

#include <memory>

namespace
{

using Action = ModbusPeer::Action;

// The upload reads these thirty registers as three blocks of ten (40001 to 40010, 40011 to 40020
// and 40021 to 40030), which is what Expected and the message texts assume.
constexpr std::int32_t FirstRegister = 40001;
constexpr std::int32_t LastRegister = 40030;
// Every register starts at this text, so a register the load rebuilt can be told from one it left
// alone.
const QString Old = QStringLiteral("old");

class UploadOnPeer : public HostedControlTest
{
protected:
    // The control as the tool has it after File, Open, with short timings and the given retries,
    // its first `blocks` polling blocks registered and a store that holds nothing yet.
    void OpenDocument(int retries, int blocks = 3)
    {
        // The control's port 1 is the peer's master side.
        TemporarySettings::MapPort(1, QString::fromStdString(peer.MasterDevice()));
        settings.UnmapPorts(2);
        // These are stored before the control is recreated below, and each case of a loop relies
        // on that to get its own retries.
        for (const auto &[key, value] : {std::pair{"Delay", 50}, {"Time Out", 200}, {"Retries", retries}})
            SettingsStore::SaveSetting(QStringLiteral("Varbex"), QStringLiteral("SerLink"),
                                       QString::fromLatin1(key), QString::number(value));
        // The control from an earlier case of the same test is released before a new one is made.
        control.reset();
        control = CreateHostedControl(QStringLiteral(QUORVEX_PROGRAM_DIR));
        control->Define_DB_Analogas(1, 60, true, 1);
        tool = std::make_unique<UploadHarness>(*control);
        // Only the first `blocks` polling blocks stay registered, so with 1, registers from 40011
        // on are never polled.
        tool->Declara.HoldingBlocks.RedimPreserve(blocks);
        PRO_Register_Polling_Blocks(tool->Declara, *control);
        // This feeds the harness's records with every TX/RX pair the control signals.
        QObject::connect(
            control.get(), &_Varbex::CadenasTXRX, control.get(),
            [this](const QString &TX, const QString &RX) { tool->records.Varbex_CadenasTXRX(TX, RX); });
        for (std::int32_t reg = FirstRegister; reg <= LastRegister; ++reg)
            document[reg] = Old;
        // Only the registers the read holds are rebuilt, from the control's stored analog values;
        // the rest keep Old, which is how a read block is told from an unread one.
        tool->load = [this](std::int16_t, const ReadRegisters &read) {
            for (std::int32_t reg = FirstRegister; reg <= LastRegister; ++reg) {
                if (read.Holds(reg))
                    document[reg] = QString::number(control->Valor_analoga(0, reg));
            }
        };
    }

    void Upload()
    {
        tool->upload.MNU_Upload_Click();
        // Waits until the transfer state leaves Upload, or until 15000 ms pass.
        EXPECT_TRUE(
            YieldWhile([this] { return tool->link.Running == ConnectionState::Transfer::Upload; }, 15000));
    }

    // The document after an upload that read every register but those of the unread blocks.
    static QMap<std::int32_t, QString> Expected(std::initializer_list<std::int32_t> unreadFirstRegisters)
    {
        // Example: Expected({40011}) gives 40001 to 40010 the texts 1000 to 1009, gives 40011 to
        // 40020 Old, and gives 40021 to 40030 the texts 1020 to 1029.
        QMap<std::int32_t, QString> expected;
        for (std::int32_t reg = FirstRegister; reg <= LastRegister; ++reg)
            expected[reg] = QString::number(1000 + reg - FirstRegister);
        for (std::int32_t first : unreadFirstRegisters) {
            for (std::int32_t reg = first; reg < first + 10; ++reg)
                expected[reg] = Old;
        }
        return expected;
    }

    ModbusPeer peer{1, 100};
    std::unique_ptr<UploadHarness> tool;
    QMap<std::int32_t, QString> document;

    void SetUp() override
    {
        HostedControlTest::SetUp();
        // Address 0 holds 1000, so register 40001 reads 1000 and 40030 reads 1029, as Expected
        // builds them.
        for (int address = 0; address < 100; ++address)
            peer.SetRegister(address, static_cast<std::uint16_t>(1000 + address));
    }
    void TearDown() override
    {
        // The harness was built on the control, so it goes before the base tears the fixture down.
        tool.reset();
        HostedControlTest::TearDown();
    }
};

TEST_F(UploadOnPeer, EveryBlockReadGivesTheSlavesValuesAndGoesOnline)
{
    OpenDocument(3);
    Upload();
    EXPECT_EQ(document, Expected({}));
    EXPECT_TRUE(tool->records.TransferErrors.isEmpty());
    EXPECT_GE(tool->records.TransferTraffic.size(), 6);
    EXPECT_EQ(tool->steps.last(), QStringLiteral("PRO_Enter_Online_Mode"));
    EXPECT_TRUE(tool->msgb.shown.empty());
}

TEST_F(UploadOnPeer, ABlockGivenUpLeavesARecordPerFailedRequestAndKeepsItsValues)
{
    struct Case {
        const char *name;
        int retries;
        std::vector<ModbusPeer::Step> script;
        QList<Info_Rec_Errors> records;
        std::initializer_list<std::int32_t> unread;
    };
    // Every case fails on block 40011 to 40020, and number is the attempt the record counts.
    const auto retry = [](std::uint8_t number) { return UploadHarness::Retry("40011", "40020", number); };
    // The first script step, {}, lets the request for 40001 to 40010 through, and the later steps
    // act on the second block's requests. Retries 3 gives up after three drops, while 0 and 1 give
    // up after the first failure. A failure followed by an answer still leaves its record but no
    // unread block.
    const Case cases[] = {
        {"dropped three times",
         3,
         {{}, {Action::Drop}, {Action::Drop}, {Action::Drop}},
         {retry(1), retry(2), retry(3)},
         {40011}},
        {"dropped, no retry", 0, {{}, {Action::Drop}}, {retry(1)}, {40011}},
        {"busy, no retry", 0, {{}, {Action::Exception, 0, 0, 6}}, {retry(1)}, {40011}},
        {"a bad CRC, one retry", 1, {{}, {Action::FlipCrcBit}}, {retry(1)}, {40011}},
        {"a bad CRC, then the reply", 3, {{}, {Action::FlipCrcBit}}, {retry(1)}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reopened per case, so the records, the document and the control start afresh.
        OpenDocument(c.retries);
        peer.Script(c.script);
        Upload();
        EXPECT_EQ(tool->records.TransferErrors, c.records);
        EXPECT_EQ(document, Expected(c.unread));
        // One message per unread block here, since no case leaves more than one block unread.
        EXPECT_EQ(tool->msgb.shown.size(), c.unread.size());
        // A block not read keeps the tool offline; a retry alone does not.
        EXPECT_EQ(tool->steps.contains(QStringLiteral("PRO_Enter_Online_Mode")), c.unread.size() == 0);
    }
}

TEST_F(UploadOnPeer, ASilentSlaveChangesNoValue)
{
    OpenDocument(1);
    // With one retry, each block is given up at its first drop, so all three go unread: three
    // records, and one message naming all three ranges.
    peer.Script({{Action::Drop}, {Action::Drop}, {Action::Drop}});
    Upload();
    EXPECT_EQ(document, Expected({40001, 40011, 40021}));
    EXPECT_EQ(tool->records.TransferErrors.size(), 3);
    ASSERT_EQ(tool->msgb.shown.size(), 1u);
    EXPECT_TRUE(
        tool->msgb.shown[0].text.contains(QStringLiteral("40001 to 40010, 40011 to 40020, 40021 to 40030")));
    EXPECT_EQ(tool->PanelStatus.text(), QStringLiteral("Ready"));
}

TEST_F(UploadOnPeer, AnsweringNoToCancelLetsTheUploadGoOnWhereItStood)
{
    OpenDocument(3);
    std::size_t requestsWhileOpen = 0;
    // Runs while the Cancel confirmation is open and counts the peer's requests over 400 ms, so
    // polling that went on behind the question would show as more than one.
    tool->msgb.whileOpen = [&] {
        const std::size_t before = peer.RequestCount();
        // Long enough for several poll steps to fall due.
        YieldFor(400);
        requestsWhileOpen = peer.RequestCount() - before;
    };
    tool->msgb.answers = {MsgbCode::No};
    tool->upload.MNU_Upload_Click();
    // Cancel is pressed only once the first request has reached the peer, so it interrupts a
    // transfer under way.
    ASSERT_TRUE(YieldWhile([this] { return peer.RequestCount() < 1; }, 15000));
    tool->dialog.BOT_Cancel_Click();
    EXPECT_LE(requestsWhileOpen, 1u);
    EXPECT_TRUE(
        YieldWhile([this] { return tool->link.Running == ConnectionState::Transfer::Upload; }, 15000));
    EXPECT_EQ(document, Expected({}));
    EXPECT_TRUE(tool->records.TransferErrors.isEmpty());
    // After No, the cancel flag is left clear.
    EXPECT_FALSE(tool->cancel.CancelTransfer);
}

TEST_F(UploadOnPeer, OnePollingBlockEndsOnceItIsRead)
{
    // One block only: 40001 to 40010 are read, and 40011 onward keep Old.
    OpenDocument(3, 1);
    Upload();
    EXPECT_EQ(tool->records.TransferErrors.size(), 0);
    EXPECT_EQ(document.value(40001), QStringLiteral("1000"));
    EXPECT_EQ(document.value(40010), QStringLiteral("1009"));
    EXPECT_EQ(document.value(40011), Old);
}

} // namespace
