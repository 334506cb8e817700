// The download with the real control on the serial test peer: the slave ends up holding what the
// document says, byte halves and K7290 ranges keeping the slave's other values as read in this
// download, and each request the slave fails leaves its records, however few retries there are.
#include "ModbusPeer.h"

#include "platform/YieldWait.h"
#include "tests/support/HostedControlFixture.h"
#include "tests/support/TimePartCases.h"
#include "tests/transfer/DownloadHarness.h"
#include "transfer/upload/RegisterPollingBlocks.h"

#include <memory>
#include <vector>

namespace
{

using Action = ModbusPeer::Action;

// Runs the real hosted control against a ModbusPeer. Each document gets a fresh control and a
// fresh DownloadHarness built on it.
class DownloadOnPeer : public HostedControlTest
{
protected:
    // The control as the tool has it after File, Open of a template for `controller`, with short
    // timings and the given retries.
    void OpenDocument(int retries, const char *controller = "Q103-STD")
    {
        // Port 1 goes to the peer's master device and port 2 is unmapped.
        TemporarySettings::MapPort(1, QString::fromStdString(peer.MasterDevice()));
        settings.UnmapPorts(2);
        // Delay 50 and Time Out 200 keep failing requests short; only the retries vary per test.
        for (const auto &[key, value] : {std::pair{"Delay", 50}, {"Time Out", 200}, {"Retries", retries}})
            SettingsStore::SaveSetting(QStringLiteral("Varbex"), QStringLiteral("SerLink"),
                                       QString::fromLatin1(key), QString::number(value));
        // The harness is destroyed before the control because it holds a reference to *control
        // taken at construction.
        tool.reset();
        control.reset();
        control = CreateHostedControl(QStringLiteral(QUORVEX_PROGRAM_DIR));
        control->Define_DB_Analogas(1, 60, true, 1);
        tool = std::make_unique<DownloadHarness>(*control, controller);
        // Registers the harness's declared polling block, 40001-40010 ALWAYS, with the control so
        // the download can read it before merges.
        PRO_Register_Polling_Blocks(tool->Declara, *control);
        // Marks where the peer's request log stands, so FunctionCodes counts only requests sent
        // from here on.
        requestsBefore = peer.RequestCount();
    }

    // The function codes of the requests of the download.
    std::vector<int> FunctionCodes() const
    {
        std::vector<int> codes;
        const std::vector<ModbusPeer::Request> requests = peer.Requests();
        // In a Modbus RTU request, byte 0 is the unit address and byte 1 the function code.
        for (std::size_t i = requestsBefore; i < requests.size(); ++i)
            codes.push_back(requests[i].bytes.at(1));
        return codes;
    }

    ModbusPeer peer{1, 100};
    std::unique_ptr<DownloadHarness> tool;
    std::size_t requestsBefore = 0;

    void TearDown() override
    {
        // Same order as in OpenDocument: the harness goes before the base fixture tears down the
        // control it refers to.
        tool.reset();
        HostedControlTest::TearDown();
    }
};

TEST_F(DownloadOnPeer, TheSlaveHoldsTheDocumentsValuesAndItsOwnOtherHalves)
{
    // Peer registers are zero-based: register 1 is 40002 and register 2 is 40003.
    peer.SetRegister(1, 0x234);
    peer.SetRegister(2, 0x1234);
    OpenDocument(3);
    // 40002/HI=3 replaces the high byte of 0x0234, giving 0x0334. 40003/LO=7 replaces the low byte
    // of 0x1234, giving 0x1207.
    tool->Cells({{"40001", "5"}, {"40002/HI", "3"}, {"40003/LO", "7"}});
    tool->Run();

    EXPECT_EQ(peer.Register(0), 5);
    EXPECT_EQ(peer.Register(1), 0x334);
    EXPECT_EQ(peer.Register(2), 0x1207);
    // The polling block read once, then one single write a cell.
    EXPECT_EQ(FunctionCodes(), (std::vector<int>{3, 6, 6, 6}));
    EXPECT_TRUE(tool->records.TransferErrors.isEmpty());
    EXPECT_EQ(tool->steps, QStringList{"PRO_Enter_Online_Mode"});
    tool->ExpectEnded();
}

TEST_F(DownloadOnPeer, AK7290RangeCarriesTheSlavesValuesAndTheCellsWrittenBefore)
{
    // Registers 2 and 3 are 40003 and 40004, which no cell sets. They must survive the range
    // writes unchanged.
    peer.SetRegister(2, 33);
    peer.SetRegister(3, 44);
    OpenDocument(3, "K7290-16");
    tool->model.AddRange("40001", "40004", 0);
    // Each cell's write carries the whole range 40001-40004, so the second write must still hold
    // the 7 from the first.
    tool->Cells({{"40001", "7"}, {"40002", "-8"}});
    tool->Run();

    EXPECT_EQ(peer.Register(0), 7);
    // -8 goes out as its 16-bit two's complement, 65528.
    EXPECT_EQ(peer.Register(1), 65528);
    EXPECT_EQ(peer.Register(2), 33);
    EXPECT_EQ(peer.Register(3), 44);
    // One read of the polling block, then one function-16 write per cell.
    EXPECT_EQ(FunctionCodes(), (std::vector<int>{3, 16, 16}));
    EXPECT_TRUE(tool->records.TransferErrors.isEmpty());
}

TEST_F(DownloadOnPeer, AMinutesOrSecondsPartGoesMergedWithTheOtherPartAsRead)
{
    for (const TimePartCase &c : TimePartCases) {
        SCOPED_TRACE(Describe(c));
        // A fresh document per case keeps earlier records and requests out of the next case.
        peer.SetRegister(1, std::uint16_t(c.held));
        OpenDocument(3);
        tool->Cells({{"40002", c.typed}});
        tool->model.Cell(1).Format =
            c.part == TimePart::Minutes ? QStringLiteral("TIMEMM") : QStringLiteral("TIMESS");
        tool->Run();

        QStringList records;
        for (const Info_Rec_Errors &record : tool->records.TransferErrors)
            records << record.Register + QStringLiteral(": ") + record.Response;
        // A refused merge leaves the slave's held value in place and leaves exactly one record
        // naming the reason.
        switch (c.expected.refusal) {
        case MergedTimePart::Refusal::None:
            EXPECT_EQ(peer.Register(1), c.expected.value);
            EXPECT_EQ(records, QStringList());
            break;
        case MergedTimePart::Refusal::NotWhole:
            EXPECT_EQ(peer.Register(1), c.held);
            EXPECT_EQ(records,
                      QStringList{QStringLiteral("40002: The value %1 is not a whole number").arg(c.typed)});
            break;
        case MergedTimePart::Refusal::DoesNotFit:
            EXPECT_EQ(peer.Register(1), c.held);
            EXPECT_EQ(records,
                      QStringList{QStringLiteral("40002: The %1 %2 do not fit the register beside its %3")
                                      .arg(c.part == TimePart::Minutes ? "minutes" : "seconds", c.typed,
                                           c.part == TimePart::Minutes ? "seconds" : "minutes")});
            break;
        }
    }
}

TEST_F(DownloadOnPeer, AValueTextThatIsNoNumberOrTimeIsRecordedAndNeverWritten)
{
    struct Case {
        const char *address;
        const char *text;
        const char *format;
        bool list;
        const char *refusal; // none: the slave gets `written`
        int written;
    };
    // Accepted texts include 4e4 as 40000, " 7 " in a list as 7, 1:30 in TIME format as 90
    // seconds, and 40002/LO=5 over 0x1234 as 0x1205. Hex, nan, inf, empty, blank and trailing text
    // are refused.
    const Case cases[] = {
        {"40002", "nan", "", false, "The value nan is not a number", 0},
        {"40002", "0x10", "", false, "The value 0x10 is not a number", 0},
        {"40002", "", "", false, "The value is empty", 0},
        {"40002", "  ", "", false, "The value is empty", 0},
        {"40002", "12abc", "", false, "The value 12abc is not a number", 0},
        {"40002", "1:30", "", false, "The value 1:30 is not a number", 0},
        {"40002", "inf", "NUMERIC_UNSIGNED", false, "The value inf is not a number", 0},
        {"40002", "0x10", "TIMEMM", false, "The value 0x10 is not a number", 0},
        {"40002", "", "TIMESS", false, "The value is empty", 0},
        {"40002", "90", "TIME", false, "The value 90 is not a time", 0},
        {"40002", "", "TIME", false, "The value is empty", 0},
        {"40002", "1:xx", "TIME", false, "The value 1:xx is not a time", 0},
        {"40002", "nan", "", true, "The value nan is not a number", 0},
        {"40002", "", "", true, "The value is empty", 0},
        {"40002/HI", "0x10", "", false, "The value 0x10 is not a number", 0},
        {"40002", "4e4", "", false, nullptr, 40000},
        {"40002", " 7 ", "", true, nullptr, 7},
        {"40002", "1:30", "TIME", false, nullptr, 90},
        {"40002/LO", "5", "", false, nullptr, 0x1205},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.address) + " '" + c.text + "' format '" + c.format + "'" +
                     (c.list ? " list" : ""));
        // The register is reset each case so a refusal can be checked as leaving 0x1234 untouched.
        peer.SetRegister(1, 0x1234);
        OpenDocument(3);
        tool->Cells({{c.address, c.text}});
        tool->model.Cell(1).Format = QLatin1String(c.format);
        tool->model.Cell(1).IsList = c.list;
        tool->Run();

        QStringList records;
        for (const Info_Rec_Errors &record : tool->records.TransferErrors)
            records << record.Register + QStringLiteral(" '") + record.Value + QStringLiteral("': ") +
                           record.Response;
        if (c.refusal == nullptr) {
            EXPECT_EQ(peer.Register(1), c.written);
            EXPECT_EQ(records, QStringList());
            continue;
        }
        EXPECT_EQ(peer.Register(1), 0x1234);
        // A refused text must not reach the wire: every request of the download is a function-3
        // read.
        for (const int code : FunctionCodes())
            EXPECT_EQ(code, 3) << "a read, never a write";
        EXPECT_EQ(records, QStringList{QStringLiteral("%1 '%2': %3").arg(c.address, c.text, c.refusal)});
    }
}

TEST_F(DownloadOnPeer, EveryRequestTheSlaveFailsLeavesItsRecords)
{
    struct Case {
        const char *name;
        int retries;
        std::vector<ModbusPeer::Step> script;
        // Response and retry number of each record.
        std::vector<std::pair<QString, int>> records;
    };
    // With three retries, each failed attempt leaves a record numbered 1 to 3. With zero or one
    // retry, a single failure leaves one record numbered 0. An exception reply is never repeated
    // here and leaves one record.
    const Case cases[] = {
        {"dropped three times",
         3,
         {{Action::Drop}, {Action::Drop}, {Action::Drop}},
         {{"No Response", 1}, {"No Response", 2}, {"No Response", 3}}},
        {"dropped, no retry", 0, {{Action::Drop}}, {{"No Response", 0}}},
        {"dropped, one retry", 1, {{Action::Drop}}, {{"No Response", 0}}},
        {"Illegal Data Address", 3, {{Action::Exception, 0, 0, 2}}, {{"Illegal Data Address", 0}}},
        {"busy, no retry", 0, {{Action::Exception, 0, 0, 6}}, {{"Busy", 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Zeroed so the final check shows the failed write never landed.
        peer.SetRegister(0, 0);
        OpenDocument(c.retries);
        tool->Cells({{"40001", "5"}});
        peer.Script(c.script);
        tool->Run();

        std::vector<std::pair<QString, int>> records;
        for (const Info_Rec_Errors &record : tool->records.TransferErrors)
            records.emplace_back(record.Response, record.RetryNumber);
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(peer.Register(0), 0);
        // A failed write still ends the download normally: status Ready, no step into online mode,
        // and one message box reporting the records.
        EXPECT_EQ(tool->PanelStatus.text(), QStringLiteral("Ready"));
        EXPECT_TRUE(tool->steps.isEmpty());
        EXPECT_EQ(tool->msgb.shown.size(), 1u);
    }
}

} // namespace
