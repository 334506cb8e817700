// The download as a user meets it, through the real main window with the real control on the serial
// test peer: a sample document on plain hardware and one on K7290 hardware go to the slave through
// Transfer, Download to Device. The registers that values merge with are read once, then each cell
// goes as the single write, range write or text block it calls for; the slave ends up holding what
// the document says for every kind of cell and every other register as it was. An upload into a fresh
// copy of the document gives its texts back, as the controller holds them.
#include "ControlOnPeer.h"
#include "PrincipalWindow.h"
#include "SlaveRegisters.h"

#include "mainwindow/MainStatusBar.h"
#include "platform/MsgbStyle.h"
#include "platform/YieldWait.h"
#include "transfer/progress/Porcentaje.h"
#include "transfer/progress/TransferRecords.h"

#include <QLabel>
#include <QTest>

#include <map>
#include <vector>

namespace
{

constexpr int Deadline = 60000;
constexpr int Registers = 400;
// What the slave holds where a test sets nothing: no cell's value, so that a stray write shows.
constexpr std::uint16_t Untouched = 0x5A5A;

class DownloadThroughTheWindow : public PrincipalWindowTest
{
protected:
    // tries: the control's tries a request.
    explicit DownloadThroughTheWindow(int tries = 1) : retries(tries) {}

    void SetUp() override
    {
        PutControlOnPeer(settings, peer, retries);
        PrincipalWindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (int i = 0; i < Registers; ++i)
            peer.SetRegister(i, Untouched);
    }

    // Registers the slave holds before the download.
    void Preset(const std::vector<RegisterRun> &runs)
    {
        SetRegisters(peer, runs);
        presets = runs;
    }

    // The sample document opened, its texts kept as the controller will give them back.
    void Open(const QString &document)
    {
        OpenSample(document);
        originals = ModelTexts(ReadBack);
    }

    void DownloadThroughTheMenu()
    {
        requestsBefore = peer.RequestCount();
        window->Menus->MNU_Download->trigger();
        ASSERT_TRUE(YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Download; },
                               Deadline));
    }

    // The download's requests up to its last write: the function, "@" and the first register, then
    // the value of a single write or the register count of a read or a multiple write. A run of equal
    // requests shows once, with its length.
    QStringList DownloadRequests() const
    {
        const std::vector<ModbusPeer::Request> requests = peer.Requests();
        QStringList texts;
        qsizetype lastWrite = 0;
        for (std::size_t i = requestsBefore; i < requests.size(); ++i) {
            const std::vector<std::uint8_t> &bytes = requests[i].bytes;
            const int function = bytes.at(1);
            const int number = bytes.at(4) * 256 + bytes.at(5);
            texts << QStringLiteral("%1 @%2 %3")
                         .arg(function)
                         .arg(FirstRegister + bytes.at(2) * 256 + bytes.at(3))
                         .arg(function == 6 ? QStringLiteral("= %1").arg(number)
                                            : QStringLiteral("x%1").arg(number));
            if (function == 6 || function == 16)
                lastWrite = texts.size();
        }
        QStringList runs;
        for (qsizetype i = 0, length = 1; i < lastWrite; i += length) {
            length = 1;
            while (i + length < lastWrite && texts[i + length] == texts[i])
                ++length;
            runs << (length == 1 ? texts[i] : QStringLiteral("%1, %2 times").arg(texts[i]).arg(length));
        }
        return runs;
    }

    // Every register of the slave holds what `expected` says, else what the test preset, else what
    // it held from the start.
    void ExpectSlaveHolds(const std::vector<RegisterRun> &expected) const
    {
        std::map<std::int32_t, std::uint16_t> wanted;
        for (const std::vector<RegisterRun> *runs : {&presets, &expected}) {
            for (const RegisterRun &run : *runs) {
                for (std::size_t i = 0; i < run.values.size(); ++i)
                    wanted[run.first + std::int32_t(i)] = run.values[i];
            }
        }
        QStringList wrong;
        for (int i = 0; i < Registers; ++i) {
            const std::int32_t reg = FirstRegister + i;
            const auto it = wanted.find(reg);
            const std::uint16_t want = it == wanted.end() ? Untouched : it->second;
            if (peer.Register(i) != want)
                wrong << QStringLiteral("%1 holds %2, not %3").arg(reg).arg(peer.Register(i)).arg(want);
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
    }

    // The records' registers and responses.
    QStringList Records() const
    {
        QStringList records;
        for (const Info_Rec_Errors &record : window->Records->TransferErrors)
            records << record.Register + QStringLiteral(": ") + record.Response;
        return records;
    }

    // The document's file opened again, its values forgotten and uploaded from the slave: the texts
    // are those the file held, as the controller gives them back.
    void ExpectRoundTrip(const QString &document)
    {
        if (window->Link.Online)
            window->Menus->MNU_Disconnect->trigger();
        OpenSample(document);
        ModelRec &model = window->Declara.Model;
        for (int n = 1; n <= model.FieldCount; ++n) {
            CellTable &cells = model.Fields(n).Cells;
            for (int c = 1; c <= cells.UBoundCols(); ++c) {
                if (!cells.Header(c).Modifiable)
                    continue;
                for (int r = 1; r <= cells.UBoundRows(); ++r)
                    cells(r, c).Text = QString();
            }
        }
        window->Menus->MNU_Upload->trigger();
        ASSERT_TRUE(YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Upload; },
                               Deadline));
        EXPECT_EQ(Records(), QStringList());
        EXPECT_EQ(ModelTexts([](const ConstCellRec &cell) { return cell.Text; }), originals);
    }

    // A text as the controller gives it back: a text range filled with blanks, seconds in two digits.
    static QString ReadBack(const ConstCellRec &cell)
    {
        if (cell.IsAscii)
            return cell.Text.leftJustified(2 * (cell.EndAddress.toInt() - cell.Address.toInt() + 1));
        if (cell.Format == "TIMESS")
            return cell.Text.rightJustified(2, '0');
        return cell.Text;
    }

    // Every data row of every block, each cell's `text` joined by "|".
    QStringList ModelTexts(QString (*text)(const ConstCellRec &)) const
    {
        const ModelRec &model = window->Declara.Model;
        QStringList rows;
        for (int n = 1; n <= model.FieldCount; ++n) {
            const FieldRec &block = model.Fields(n);
            for (int r = 1; r <= block.Rows; ++r) {
                QStringList cells;
                for (int c = 1; c <= block.Cols; ++c)
                    cells << text(block.Cells(r, c));
                rows << cells.join('|');
            }
        }
        return rows;
    }

    ModbusPeer peer{1, Registers};
    const int retries;
    std::size_t requestsBefore = 0;
    std::vector<RegisterRun> presets;
    QStringList originals;
};

TEST_F(DownloadThroughTheWindow, PlainHardwareTakesEveryKindOfCellAndGivesItBack)
{
    Preset({
        // Input and decimals of channel 1: the input's write keeps the controller's low byte.
        {40021, {0x0A0B}},
        // Run time 7:33: the minutes' write keeps the seconds.
        {40042, {7 * 60 + 33}},
        // Slave address and baud rate, never downloaded, as the document has them.
        {40051, {1, 1}},
    });
    Open("PUMP1.QELT103");

    DownloadThroughTheMenu();

    EXPECT_EQ(
        DownloadRequests(),
        (QStringList{// The polling blocks that hold the byte halves and the run time, read once.
                     "3 @40011 x30", "3 @40041 x20",
                     // Output modes from their lists.
                     "6 @40011 = 2", "6 @40012 = 2", "6 @40013 = 1", "6 @40014 = 0", "6 @40015 = 0",
                     "6 @40016 = 3",
                     // Inputs in the high bytes beside the controller's low bytes (11, then 0x5A),
                     // then the decimals beside the inputs just written.
                     "6 @40021 = 11", "6 @40026 = 602", "6 @40031 = 346", "6 @40036 = 858", "6 @40021 = 1",
                     "6 @40026 = 513", "6 @40031 = 256", "6 @40036 = 768",
                     // Low and High in 16-bit two's complement, Alarm under the sign bit of 8.
                     "6 @40022 = 0", "6 @40027 = 65036", "6 @40032 = 0", "6 @40037 = 0", "6 @40023 = 1000",
                     "6 @40028 = 1500", "6 @40033 = 250", "6 @40038 = 0", "6 @40024 = 133", "6 @40029 = 10",
                     "6 @40034 = 0", "6 @40039 = 0",
                     // The tags, a text block each.
                     "16 @40101 x4", "16 @40105 x4", "16 @40109 x4", "16 @40113 x4",
                     // h:mm as minutes; the minutes beside the controller's 33 seconds, then the
                     // seconds beside those minutes; a count above 32767.
                     "6 @40041 = 30", "6 @40042 = 753", "6 @40042 = 765", "6 @40043 = 40000", "6 @40044 = 90",
                     // The reply delay only.
                     "6 @40053 = 20"}));
    ExpectSlaveHolds({
        {40011, {2, 2, 1, 0, 0, 3}},
        {40021, {0x0001, 0, 1000, 133}},
        {40026, {0x0201, 65036, 1500, 10}},
        {40031, {0x0100, 0, 250, 0}},
        {40036, {0x0300, 0, 0, 0}},
        {40041, {30, 12 * 60 + 45, 40000, 90}},
        {40053, {20}},
        TextRun(40101, 4, "LT101"),
        TextRun(40105, 4, "TT102"),
        TextRun(40109, 4, "PT103"),
        TextRun(40113, 4, ""),
    });
    EXPECT_EQ(Records(), QStringList());
    EXPECT_TRUE(msgb.shown.empty());
    // Clean, with an "ALWAYS" block: online.
    EXPECT_TRUE(window->Link.Online);

    ExpectRoundTrip("PUMP1.QELT103");
}

TEST_F(DownloadThroughTheWindow, K7290HardwareRewritesWholeRangesAndGivesTheDocumentBack)
{
    Preset({
        // Baud rate and slave address, never downloaded, as the document has them.
        {40071, {7, 2}},
        // Alarm actions in the low bytes beside the controller's high bytes; then the hysteresis,
        // other than the document's.
        {40081, {0x1100, 0x2200, 0x3300, 0x4400, 9, 9, 9, 9}},
    });
    Open("LINE2.QELT200");
    ASSERT_EQ(window->Declara.Model.Controller, "K7290-32");

    DownloadThroughTheMenu();

    EXPECT_EQ(
        DownloadRequests(),
        (QStringList{// Every polling block holds registers of a range, read once.
                     "3 @40011 x50", "3 @40061 x28", "3 @40201 x64", "3 @40265 x64",
                     // Output modes from their lists, on any hardware a single write.
                     "6 @40011 = 2", "6 @40012 = 2", "6 @40013 = 1", "6 @40014 = 0", "6 @40015 = 0",
                     "6 @40016 = 2", "6 @40017 = 3", "6 @40018 = 0",
                     // Channel Setup: each byte half and each value not below 0 rewrites the range
                     // 40021-40060; a negative value goes alone, in its column's negative format.
                     "16 @40021 x40, 17 times", "6 @40027 = 65036", "6 @40032 = 65036",
                     "16 @40021 x40, 13 times", "6 @40024 = 133", "16 @40021 x40, 3 times", "6 @40044 = 131",
                     "16 @40021 x40, 3 times",
                     // Tag and description together, in the text range that holds them.
                     "16 @40201 x64, 4 times", "16 @40265 x64, 4 times",
                     // Timers and the reply delay in their range; the other two never go.
                     "16 @40061 x13, 6 times",
                     // Alarm actions in their list range; the hysteresis in the numeric range
                     // that holds the alarms, its negative value alone.
                     "16 @40081 x4, 4 times", "16 @40081 x8", "6 @40086 = 65534", "16 @40081 x8, 2 times"}));
    ExpectSlaveHolds({
        {40011, {2, 2, 1, 0, 0, 2, 3, 0}},
        {40021, {0x0001, 0, 1000, 133}},
        {40026, {0x0201, 65036, 1500, 10}},
        {40031, {0x0201, 65036, 1200, 12}},
        {40036, {0x0100, 0, 100, 0}},
        {40041, {0x0002, 0, 2000, 131}},
        {40046, {0x0100, 0, 10, 0}},
        {40051, {0x0300, 0, 0, 0}},
        {40056, {0x0300, 0, 0, 0}},
        {40061, {75, 30 * 60, 12000, 5}},
        {40073, {10}},
        {40081, {0x1102, 0x2204, 0x3301, 0x4400, 5, 65534, 0, 0}},
        TextRun(40201, 8, "LT201"),
        TextRun(40209, 8, "Silo level"),
        TextRun(40217, 8, "TT202"),
        // Windows-1252, a byte above 127 in either half of a register.
        TextRun(40225, 8,
                "Oven zone 1 \xb0"
                "C"),
        TextRun(40233, 8, "TT203"),
        TextRun(40241, 8,
                "Oven zone 2 \xb0"
                "C"),
        TextRun(40249, 8, "PT204"),
        TextRun(40257, 8, "Line pressure"),
        TextRun(40265, 8, "FT205"),
        TextRun(40273, 8, "Flow to mixer"),
        TextRun(40281, 8, "ZS206"),
        TextRun(40289, 8, "Door switch"),
        TextRun(40297, 32, ""),
    });
    // Every value written: the sample goes online.
    EXPECT_EQ(Records(), QStringList());
    EXPECT_TRUE(msgb.shown.empty());
    EXPECT_TRUE(window->Link.Online);
    EXPECT_FALSE(window->Menus->MNU_Download->isEnabled());

    ExpectRoundTrip("LINE2.QELT200");
}

// Three tries a request, so that a slave gone silent is lost within a few cells.
class DownloadToASlaveThatFallsSilent : public DownloadThroughTheWindow
{
protected:
    DownloadToASlaveThatFallsSilent() : DownloadThroughTheWindow(3) {}
};

TEST_F(DownloadToASlaveThatFallsSilent, TheEndByLostCommunicationNamesEveryValueTheSlaveDidNotGet)
{
    Preset({{40021, {0x0A0B}}, {40042, {7 * 60 + 33}}, {40051, {1, 1}}});
    Open("PUMP1.QELT103");
    // The merge partners' two reads and the writes up to the tags reach the slave; from the timers on
    // it hears nothing.
    std::vector<ModbusPeer::Step> script(2 + 30, {ModbusPeer::Action::Pass});
    script.resize(script.size() + 1000, {ModbusPeer::Action::Drop});
    peer.Script(script);

    DownloadThroughTheMenu();

    EXPECT_EQ(window->Progress->Label1->text(), "Error. The controller does not respond.");
    EXPECT_FALSE(window->Link.Online);
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].style, 48);
    QStringList lines = msgb.shown[0].text.split("\r\n");
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.takeFirst(), "These values were not written to the controller:");
    EXPECT_EQ(lines.takeLast(), "The tool stays offline.");
    // Given up or never sent, as the loss fell; the last one never left.
    EXPECT_EQ(lines.last(), "40053 (20): Not sent, the controller does not respond");
    QStringList named;
    for (const QString &line : lines)
        named << line.left(line.indexOf("): ") + 1);
    EXPECT_EQ(named, (QStringList{"40041 (0:30)", "40042 (12)", "40042 (45)", "40043 (40000)", "40044 (1:30)",
                                  "40053 (20)"}));
    // Those are exactly the values the slave lacks: it holds every other one, and its timers and
    // reply delay as they were.
    ExpectSlaveHolds({
        {40011, {2, 2, 1, 0, 0, 3}},
        {40021, {0x0001, 0, 1000, 133}},
        {40026, {0x0201, 65036, 1500, 10}},
        {40031, {0x0100, 0, 250, 0}},
        {40036, {0x0300, 0, 0, 0}},
        TextRun(40101, 4, "LT101"),
        TextRun(40105, 4, "TT102"),
        TextRun(40109, 4, "PT103"),
        TextRun(40113, 4, ""),
    });
}

// A controller that refuses every write still answers: the download goes on to its last cell, each
// value keeps its record, and the user is told which values were not written, not that the
// controller does not respond.
TEST_F(DownloadThroughTheWindow, AControllerRefusingEveryWriteIsToldApartFromASilentOne)
{
    Open("PUMP1.QELT103");
    // The two polling blocks the byte halves merge with are read; every write after them is refused.
    std::vector<ModbusPeer::Step> script(2, {ModbusPeer::Action::Pass});
    script.resize(200, {.action = ModbusPeer::Action::Exception, .code = 2});
    peer.Script(script);

    DownloadThroughTheMenu();

    const QStringList requests = DownloadRequests();
    ASSERT_GE(requests.size(), 3);
    EXPECT_EQ(requests.mid(0, 2), (QStringList{"3 @40011 x30", "3 @40041 x20"}));
    EXPECT_EQ(requests.last(), "6 @40053 = 20");
    const QStringList records = Records();
    EXPECT_EQ(records.size(), requests.size() - 2);
    EXPECT_EQ(records.filter(": Illegal Data Address").size(), records.size())
        << records.join('\n').toStdString();
    ExpectSlaveHolds({});
    EXPECT_EQ(window->StatusBar1->Panel(4).text(), "Ready");
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_TRUE(
        msgb.shown[0].text.startsWith("These values were not written to the controller:\r\n40011 (2): "
                                      "Illegal Data Address"))
        << msgb.shown[0].text.toStdString();
    EXPECT_FALSE(window->Link.Online);
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
