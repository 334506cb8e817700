// Download to Device with a scripted control whose forced writes and poll steps end over time as
// the control's engine ends them: the status and the records of each outcome of a request, the
// cells that send nothing, the registers read before a merge, and each end of the download.
#include "transfer/download/DownloadToDevice.h"

#include "platform/YieldWait.h"
#include "tests/transfer/DownloadHarness.h"
#include "tests/transfer/ScriptedPolling.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <gtest/gtest.h>

namespace
{

// Delay of each scripted reply and interval of each poll. Waits in the tests are multiples of it.
constexpr int ReplyMs = 10;

// The scripted control, with forced writes that play their replies one per ReplyMs: a repetition
// follows each failed reply while retries are left, none while a question pauses the control, and
// an accepted write goes into the register store. While the control is online it polls a block per
// ReplyMs. Every write and the end of polling reach `reached`.
class WritingVarbex : public ScriptedVarbex
{
public:
    // Accept stores the values. NoReply and Busy are repeated while retries remain, then given up.
    // IllegalDataAddress gives up at once. Never leaves the write pending with nothing more sent.
    enum class Reply { Accept, NoReply, Busy, IllegalDataAddress, Never };

    // The replies of the next writes, one list per write; a write past the script is accepted.
    std::deque<std::vector<Reply>> script;
    // Polling blocks whose requests the controller never answers.
    QSet<std::int32_t> silentBlocks;
    std::function<void(const QString &call)> reached = [](const QString &) {};

    WritingVarbex()
    {
        polling_.setInterval(ReplyMs);
        // Every tick reads the active block, unless it is listed as silent; a silent block stays
        // unread, so a merge that needs it must refuse.
        QObject::connect(&polling_, &QTimer::timeout, this, [this] {
            if (silentBlocks.contains(activeBlock))
                poll_.SilentBlock();
            else
                poll_.ReadBlock();
        });
    }

    void Forza_Single_Analoga_1(std::int32_t un, std::int32_t direc, std::int32_t valor) override
    {
        ScriptedVarbex::Forza_Single_Analoga_1(un, direc, valor);
        Queue(direc, {valor});
    }
    void Forza_Multiple_Analoga_1(std::int32_t un, std::int32_t direc,
                                  const QVector<std::int32_t> &arrdat) override
    {
        ScriptedVarbex::Forza_Multiple_Analoga_1(un, direc, arrdat);
        // Queue stores the values from index 1 on, placed from direc upward.
        Queue(direc, arrdat.mid(1));
    }
    void Desactiva_comunicacion() override
    {
        // Reported before the base call, so ScriptedDownload notes the status line as it stood
        // when the download started shutting communication down.
        reached(QStringLiteral("Desactiva_comunicacion"));
        ScriptedVarbex::Desactiva_comunicacion();
    }
    void PRO_online() override
    {
        ScriptedVarbex::PRO_online();
        // Polling runs only between PRO_online and PRO_offline;
        // ReadsThePollingBlocksBeforeTheFirstMerge checks that the download opens this window
        // before merging.
        polling_.start();
    }
    void PRO_offline() override
    {
        ScriptedVarbex::PRO_offline();
        polling_.stop();
    }
    void PRO_Pausa_Comunicacion() override
    {
        ScriptedVarbex::PRO_Pausa_Comunicacion();
        paused_ = true;
    }
    void PRO_Continua_Comunicacion() override
    {
        ScriptedVarbex::PRO_Continua_Comunicacion();
        paused_ = false;
        // std::exchange clears held_ and sends the one repetition held during the pause; with none
        // held, nothing is sent.
        if (std::exchange(held_, false))
            Send();
    }
    // Delay 10 ms, Time Out 20 ms.
    QStringList ReadSettingsComm() const override
    {
        // The fourth field is the retry setting each test sets through maxRetries.
        return {"1", "9600,n,8,1", "1", QString::number(maxRetries), "20", "10"};
    }

private:
    // Every new write resets the forcing state and takes the next script entry. Each write
    // consumes exactly one entry, and with none left its reply list is empty.
    void Queue(std::int32_t first, const QVector<std::int32_t> &values)
    {
        reached(QStringLiteral("write"));
        forcing = true;
        forcedError = false;
        retry = 0;
        first_ = first;
        values_ = values;
        replies_.clear();
        if (!script.empty()) {
            replies_.assign(script.front().begin(), script.front().end());
            script.pop_front();
        }
        Send();
    }

    void Send()
    {
        // Counts every send, repetitions included; CancelNo checks it stays still while the
        // question is open.
        ++transmitted;
        QTimer::singleShot(ReplyMs, this, [this] { Answer(); });
    }

    void Answer()
    {
        // PRO_offline dropped the write.
        if (!forcing)
            return;
        // Once the list runs out, the reply is Accept. With {NoReply} and three retries, the first
        // answer fails and repeats, and the second is accepted.
        const Reply reply = replies_.empty() ? Reply::Accept : replies_.front();
        if (!replies_.empty())
            replies_.pop_front();
        switch (reply) {
        case Reply::Accept:
            // Keeping the low 16 bits stores a negative value as its two's complement, so -8
            // becomes 65528.
            for (qsizetype i = 0; i < values_.size(); ++i)
                registers[first_ + std::int32_t(i)] = values_[i] & 0xFFFF;
            forcing = false;
            return;
        case Reply::Never:
            // Forcing stays true and no timer is set. Only the download itself can end this write,
            // and the test expects it recorded as No Response.
            return;
        case Reply::IllegalDataAddress:
            exceptionResponse = QStringLiteral("Illegal Data Address");
            GiveUp();
            return;
        case Reply::Busy:
            exceptionResponse = QStringLiteral("Busy");
            // Busy records its exception text, then falls through to be repeated like a missing
            // reply.
            [[fallthrough]];
        case Reply::NoReply:
            // With maxRetries 3, the first and second failures repeat and the third gives up, for
            // three sends in all. With 0 or 1, the first failure gives up.
            if (++retry <= maxRetries - 1) {
                Repeat();
                return;
            }
            GiveUp();
            return;
        }
    }

    void Repeat()
    {
        // While a question pauses the control, the repetition waits in held_ until
        // PRO_Continua_Comunicacion sends it.
        if (paused_)
            held_ = true;
        else
            Send();
    }

    void GiveUp()
    {
        // The outcome tests expect forcedError to be false again by the time the download ends.
        retry = 0;
        forcing = false;
        forcedError = true;
    }

    QTimer polling_;
    ScriptedPolling poll_{*this, 3};
    std::int32_t first_ = 0;
    QVector<std::int32_t> values_;
    std::deque<Reply> replies_;
    bool paused_ = false;
    bool held_ = false;
};

using Reply = WritingVarbex::Reply;

// The scripted control, to be built before the download that uses it.
struct ScriptedControl {
    // As the first base of ScriptedDownload, this is constructed before DownloadHarness, which
    // takes a reference to the control in its constructor.
    WritingVarbex control;
};

// A download on the scripted control, with the status line noted at each write and when the
// download ends the communication.
struct ScriptedDownload : ScriptedControl, DownloadHarness {
    explicit ScriptedDownload(const char *controller = "Q103-STD") : DownloadHarness(control, controller)
    {
        // Matches the single polling block the harness declares.
        control.blockCount = 1;
        // Notes the status line at each write and at each deactivation, giving the sequence the
        // tests compare.
        control.reached = [this](const QString &) { statusSeen << PanelStatus.text(); };
    }

    QStringList Writes() const { return control.calls.filter(QStringLiteral("Forza_")); }

    QStringList statusSeen;
};

TEST(DownloadToDevice, ACleanCellIsCompletedAndTheToolGoesOnline)
{
    ScriptedDownload t;
    t.Cells({{"40001", "5"}});
    // A stale record and a set cancel flag: the download still completes and leaves no records, so
    // it resets both at its start.
    t.records.TransferErrors.append(DownloadHarness::Record("1", "2", "old"));
    t.cancel.CancelTransfer = true;
    t.Run();

    // A whole-register write needs no read, so polling is stopped and never started before the
    // write.
    EXPECT_EQ(t.control.calls.mid(0, 6),
              (QStringList{"PRO_Limpia_Error_Forzado", "PRO_Grupo_Modbus_Activo NONE", "Activa_comunicacion",
                           "PRO_offline", "Limpiar_TX_RX", "Forza_Single_Analoga_1 40001 5"}));
    // The download itself only closes the port; going online again is the separate step noted in
    // steps.
    EXPECT_EQ(t.control.calls.mid(6), (QStringList{"Desactiva_comunicacion", "FUN_Cierra_Puerto"}));
    EXPECT_EQ(t.statusSeen,
              (QStringList{"Transferring data to controller...", "Write: 5 @40001 ...Completed"}));
    EXPECT_EQ(t.PanelStatus.text(), QStringLiteral("Ready"));
    EXPECT_EQ(t.PanelCommunication.text(), QStringLiteral("Download"));
    // The bar advances one per cell handled.
    EXPECT_EQ(t.dialog.Progress_Bar->value(), 1);
    EXPECT_TRUE(t.records.TransferErrors.isEmpty());
    EXPECT_EQ(t.steps, QStringList{"PRO_Enter_Online_Mode"});
    EXPECT_TRUE(t.msgb.shown.empty());
    t.ExpectEnded();
}

TEST(DownloadToDevice, EveryOutcomeOfARequestShowsAndLeavesItsRecords)
{
    struct Case {
        const char *name;
        std::uint8_t retries;
        std::vector<Reply> replies;
        bool written;
        QList<Info_Rec_Errors> records;
    };
    const auto record = [](const char *response, std::uint8_t retry = 0) {
        return DownloadHarness::Record("40001", "5", response, retry);
    };
    // A record is left for every failed attempt, even when a later repetition is accepted. Busy
    // and NoReply number their records the same way, while an Illegal Data Address reply or a
    // write that never ends leaves a single record numbered 0.
    const Case cases[] = {
        {"accepted", 3, {}, true, {}},
        {"one time-out, then accepted", 3, {Reply::NoReply}, true, {record("No Response", 1)}},
        {"three time-outs",
         3,
         {Reply::NoReply, Reply::NoReply, Reply::NoReply},
         false,
         {record("No Response", 1), record("No Response", 2), record("No Response", 3)}},
        {"Illegal Data Address", 3, {Reply::IllegalDataAddress}, false, {record("Illegal Data Address")}},
        {"busy until given up",
         3,
         {Reply::Busy, Reply::Busy, Reply::Busy},
         false,
         {record("Busy", 1), record("Busy", 2), record("Busy", 3)}},
        {"busy, no retry", 0, {Reply::Busy}, false, {record("Busy")}},
        {"a time-out, no retry", 0, {Reply::NoReply}, false, {record("No Response")}},
        {"a time-out, Retries 1", 1, {Reply::NoReply}, false, {record("No Response")}},
        {"a write the control never ends", 3, {Reply::Never}, false, {record("No Response")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDownload t;
        t.Cells({{"40001", "5"}});
        t.control.maxRetries = c.retries;
        t.control.script.push_back(c.replies);
        t.Run();

        EXPECT_EQ(t.records.TransferErrors, c.records);
        EXPECT_EQ(t.statusSeen.last(), c.written ? QStringLiteral("Write: 5 @40001 ...Completed")
                                                 : QStringLiteral("Write: 5 @40001 ...Failed"));
        EXPECT_FALSE(t.control.forcedError);
        t.ExpectEnded();
        // Records keep the tool offline, and say so.
        EXPECT_EQ(t.steps.contains(QStringLiteral("PRO_Enter_Online_Mode")), c.records.isEmpty());
        EXPECT_EQ(t.msgb.shown.size(), c.records.isEmpty() ? 0u : 1u);
        EXPECT_EQ(t.MNU_Download.isEnabled(), !c.records.isEmpty());
    }
}

TEST(DownloadToDevice, ACellThatSendsNothingIsNeverCompleted)
{
    ScriptedDownload t;
    // 70000 exceeds 16 bits, so it is refused before sending. Its status reads Failed and it
    // leaves a record, while 40002 is still written.
    t.Cells({{"40001", "70000"}, {"40002", "6"}});
    t.Run();

    EXPECT_EQ(t.Writes(), QStringList{"Forza_Single_Analoga_1 40002 6"});
    EXPECT_EQ(t.statusSeen, (QStringList{"Write: 70000 @40001 ...Failed", "Write: 6 @40002 ...Completed"}));
    EXPECT_EQ(t.records.TransferErrors,
              QList{DownloadHarness::Record("40001", "70000", "The value 70000 does not fit a register")});
    // The refused cell still counts on the progress bar.
    EXPECT_EQ(t.dialog.Progress_Bar->value(), 2);
    t.ExpectEnded();
    EXPECT_TRUE(t.steps.isEmpty());
    EXPECT_TRUE(t.MNU_Download.isEnabled());
    EXPECT_TRUE(t.MNU_Upload.isEnabled());
    ASSERT_EQ(t.msgb.shown.size(), 1u);
    EXPECT_EQ(t.msgb.shown[0].text,
              QStringLiteral("These values were not written to the controller:\r\n"
                             "40001 (70000): The value 70000 does not fit a register\r\n"
                             "The tool stays offline."));
}

TEST(DownloadToDevice, ACellOnTheSkipListSendsNothingAndLeavesNoRecord)
{
    ScriptedDownload t;
    t.Cells({{"40001", "5"}, {"40002", "6"}});
    // The skip-list entry has spaces around it and still matches 40001.
    t.model.NotDownloadable(" 40001 ");
    t.Run();

    EXPECT_EQ(t.Writes(), QStringList{"Forza_Single_Analoga_1 40002 6"});
    // A skipped cell shows "No Download", leaves no record, and does not keep the tool offline.
    EXPECT_EQ(t.statusSeen, (QStringList{"40001 ...No Download", "Write: 6 @40002 ...Completed"}));
    EXPECT_EQ(t.dialog.Progress_Bar->value(), 2);
    EXPECT_TRUE(t.records.TransferErrors.isEmpty());
    EXPECT_EQ(t.steps, QStringList{"PRO_Enter_Online_Mode"});
}

TEST(DownloadToDevice, GoesBlockByBlockAndColumnByModifiableColumn)
{
    ScriptedDownload t;
    // Block 1 has two rows, with columns 1 and 3 modifiable; block 2 has one cell. The expected
    // order is column by column within a block, rows in order, skipping column 2.
    FieldRec &first = t.Declara.Model.Fields(1);
    first.Cells.Redim(2, 3);
    first.Cells.Header(1).Modifiable = true;
    first.Cells.Header(3).Modifiable = true;
    FieldRec &second = t.Declara.Model.Fields(2);
    second.Cells.Redim(1, 1);
    second.Cells.Header(1).Modifiable = true;
    for (auto [block, r, c, address] : {std::tuple{1, 1, 1, "40011"},
                                        {1, 2, 1, "40012"},
                                        {1, 1, 3, "40031"},
                                        {1, 2, 3, "40032"},
                                        {2, 1, 1, "40041"}}) {
        CellRec cell = t.Declara.Model.Fields(block).Cells(r, c);
        cell.Address = QLatin1String(address);
        cell.Text = QStringLiteral("1");
    }
    t.FLX_Configuration.setRows(3);
    t.Run();

    EXPECT_EQ(t.Writes(), (QStringList{"Forza_Single_Analoga_1 40011 1", "Forza_Single_Analoga_1 40012 1",
                                       "Forza_Single_Analoga_1 40031 1", "Forza_Single_Analoga_1 40032 1",
                                       "Forza_Single_Analoga_1 40041 1"}));
    // The maximum counts only the five modifiable cells that have addresses.
    EXPECT_EQ(t.dialog.Progress_Bar->maximum(), 5);
    EXPECT_EQ(t.dialog.Progress_Bar->value(), 5);
}

TEST(DownloadToDevice, MergesTakeOnlyWhatThisDownloadReadOrWrote)
{
    struct Case {
        const char *name;
        const char *controller;
        std::function<void(ScriptedDownload &)> setUp;
        QStringList writes;
        QList<Info_Rec_Errors> records;
    };
    // HI=3 over 0x0234 gives 0x0334, which is 820. Register 40021 lies outside the polling block
    // 40001-40010, so its merge can only use the value this download just wrote. A refused write
    // leaves the register unknown. In the K7290 range, the second write carries the 7 from the
    // first.
    const Case cases[] = {
        {"a byte half merges with its register as polled now",
         "Q103-STD",
         [](ScriptedDownload &t) {
             t.Cells({{"40001/HI", "3"}});
             t.control.registers[40001] = 0x234;
         },
         {"Forza_Single_Analoga_1 40001 820"},
         {}},
        {"a byte half whose register could not be read",
         "Q103-STD",
         [](ScriptedDownload &t) {
             t.Cells({{"40001/HI", "3"}});
             t.control.registers[40001] = 0x234;
             t.control.silentBlocks = {1};
         },
         {},
         {DownloadHarness::Record("40001/HI", "3", "Register 40001 was not read from the controller")}},
        {"a byte half after a write of its register, which no polling block holds",
         "Q103-STD",
         [](ScriptedDownload &t) {
             t.Cells({{"40021", "564"}, {"40021/HI", "3"}});
         },
         {"Forza_Single_Analoga_1 40021 564", "Forza_Single_Analoga_1 40021 820"},
         {}},
        {"a byte half after a write of its register that was refused",
         "Q103-STD",
         [](ScriptedDownload &t) {
             t.Cells({{"40021", "564"}, {"40021/HI", "3"}});
             t.control.script.push_back({Reply::IllegalDataAddress});
         },
         {"Forza_Single_Analoga_1 40021 564"},
         {DownloadHarness::Record("40021", "564", "Illegal Data Address"),
          DownloadHarness::Record("40021/HI", "3", "Register 40021 was not read from the controller")}},
        {"two cells of a K7290 range, the second carrying the first",
         "K7290-16",
         [](ScriptedDownload &t) {
             t.Cells({{"40001", "7"}, {"40002", "8"}});
             t.model.AddRange("40001", "40003", 0);
             t.control.registers = {{40001, 1}, {40002, 2}, {40003, 3}};
         },
         {"Forza_Multiple_Analoga_1 40001 7 2 3", "Forza_Multiple_Analoga_1 40001 7 8 3"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDownload t(c.controller);
        c.setUp(t);
        t.Run();
        EXPECT_EQ(t.Writes(), c.writes);
        EXPECT_EQ(t.records.TransferErrors, c.records);
    }
}

TEST(DownloadToDevice, ReadsThePollingBlocksBeforeTheFirstMerge)
{
    ScriptedDownload t;
    t.Cells({{"40001/LO", "7"}});
    // LO=7 over 0x0234 gives 0x0207, which is 519.
    t.control.registers[40001] = 0x234;
    t.Run();

    const qsizetype online = t.control.calls.indexOf(QStringLiteral("PRO_online"));
    ASSERT_GE(online, 0);
    // Polling is started and stopped before the merged write, so the merge uses a value read in
    // this download.
    EXPECT_EQ(t.control.calls.mid(online, 3),
              (QStringList{"PRO_online", "PRO_offline", "Forza_Single_Analoga_1 40001 519"}));
    EXPECT_TRUE(t.records.TransferErrors.isEmpty());
}

// The text of the last column goes with the text to its left, and fares as that write does.
TEST(DownloadToDevice, AK7290TextPairIsOneTextBlockWrite)
{
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        ScriptedDownload t("K7290-16");
        FieldRec &block = t.Declara.Model.Fields(1);
        // Two ASCII cells of eight registers each, 40001-40008 and 40009-40016, covered by one
        // range of kind 2.
        block.Cols = 2;
        block.Cells.Redim(1, 2);
        for (int c = 1; c <= 2; ++c)
            block.Cells.Header(c).Modifiable = true;
        t.Cells({{"40001", "AB"}, {"40009", "C"}});
        for (int c = 1; c <= 2; ++c)
            t.model.Cell(c).IsAscii = true;
        t.model.Cell(1).EndAddress = QStringLiteral("40008");
        t.model.Cell(2).EndAddress = QStringLiteral("40016");
        t.model.AddRange("40001", "40016", 2);
        if (!accepted)
            t.control.script.push_back({Reply::IllegalDataAddress});
        t.Run();

        // Each text is padded to 16 characters and packed two per register, first character high.
        // AB gives 65×256+66=16706, two spaces give 8224, and C plus a space gives
        // 67×256+32=17184.
        QStringList values{"16706"};
        for (int i = 0; i < 7; ++i)
            values << "8224";
        values << "17184";
        for (int i = 0; i < 7; ++i)
            values << "8224";
        EXPECT_EQ(t.Writes(), QStringList{"Forza_Multiple_Analoga_1 40001 " + values.join(' ')});
        const QString ab = QStringLiteral("AB").leftJustified(16);
        const QString c = QStringLiteral("C").leftJustified(16);
        // The download writes the padded texts back into the model.
        EXPECT_EQ(t.model.Cell(1).Text, ab);
        EXPECT_EQ(t.model.Cell(2).Text, c);
        // The status names the last-column cell, whose text went with its neighbour's write.
        EXPECT_EQ(t.statusSeen.last(), "Write: " + c + " @40009 ..." + (accepted ? "Completed" : "Failed"));
        // The pair is one write, so a refusal leaves a single record.
        EXPECT_EQ(t.records.TransferErrors.size(), accepted ? 0 : 1);
    }
}

TEST(DownloadToDevice, LostCommunicationEndsTheDownloadAfterTheCellThatFoundIt)
{
    ScriptedDownload t;
    t.Cells({{"40001", "5"}, {"40002", "6"}, {"40003", "7"}});
    t.control.script.push_back({Reply::NoReply, Reply::NoReply, Reply::NoReply});
    // The first write marks communication lost. After its three time-outs the download stops
    // without sending 40002 or 40003.
    t.control.reached = [&](const QString &) { t.control.lostCommunication = true; };
    t.Run();

    EXPECT_EQ(t.Writes(), QStringList{"Forza_Single_Analoga_1 40001 5"});
    EXPECT_EQ(t.control.calls.mid(t.control.calls.size() - 2),
              (QStringList{"Desactiva_comunicacion", "FUN_Cierra_Puerto"}));
    EXPECT_EQ(t.link.Running, ConnectionState::Transfer::None);
    EXPECT_TRUE(t.window.isEnabled());
    // The progress dialog stays open with OK shown and Cancel hidden, its bar back at 0 and the
    // error in its label.
    EXPECT_TRUE(t.dialog.isVisible());
    EXPECT_TRUE(t.dialog.Bot_Ok->isVisibleTo(&t.dialog));
    EXPECT_FALSE(t.dialog.BOT_Cancel->isVisibleTo(&t.dialog));
    EXPECT_EQ(t.dialog.Progress_Bar->value(), 0);
    EXPECT_EQ(t.dialog.Label1->text(), QStringLiteral("Error. The controller does not respond."));
    EXPECT_EQ(t.PanelCommunication.text(), QStringLiteral("Offline"));
    EXPECT_EQ(t.PanelStatus.text(), QStringLiteral("Error. The controller does not respond."));
    EXPECT_TRUE(t.steps.isEmpty());
}

TEST(DownloadToDevice, TheEndByLostCommunicationNamesEveryValueNotWritten)
{
    ScriptedDownload t;
    t.Cells({{"40001", "5"}, {"40002", "6"}, {"40003", "7"}});
    t.model.NotDownloadable("40002");
    t.control.script.push_back({Reply::NoReply, Reply::NoReply, Reply::NoReply});
    t.control.reached = [&](const QString &) { t.control.lostCommunication = true; };
    t.Run();

    // The skip list's cell is no loss.
    ASSERT_EQ(t.msgb.shown.size(), 1u);
    // The given-up cell keeps its last response. Cells never reached are reported as not sent, and
    // the skip-list cell is left out.
    EXPECT_EQ(t.msgb.shown[0].text, QStringLiteral("These values were not written to the controller:\r\n"
                                                   "40001 (5): No Response\r\n"
                                                   "40003 (7): Not sent, the controller does not respond\r\n"
                                                   "The tool stays offline."));
    EXPECT_EQ(t.msgb.shown[0].style, 48);
}

// A text of the last column that the download never reached went with its left neighbour, or not.
TEST(DownloadToDevice, TheEndByLostCommunicationNamesAK7290TextAsItsNeighbourFared)
{
    ScriptedDownload t("K7290-16");
    FieldRec &block = t.Declara.Model.Fields(1);
    block.Cols = 2;
    block.Rows = 2;
    block.Cells.Redim(2, 2);
    const char *cells[2][2][3] = {{{"40001", "40008", "AB"}, {"40009", "40016", "C"}},
                                  {{"40017", "40024", "D"}, {"40025", "40032", "E"}}};
    for (int c = 1; c <= 2; ++c) {
        block.Cells.Header(c).Modifiable = true;
        for (int r = 1; r <= 2; ++r) {
            CellRec cell = block.Cells(r, c);
            cell.Address = QLatin1String(cells[r - 1][c - 1][0]);
            cell.EndAddress = QLatin1String(cells[r - 1][c - 1][1]);
            cell.Text = QLatin1String(cells[r - 1][c - 1][2]);
            cell.IsAscii = true;
        }
    }
    t.model.AddRange("40001", "40016", 2);
    t.model.AddRange("40017", "40032", 2);
    // The first pair is written; the second is given up, and the controller found lost.
    t.control.script.push_back({});
    t.control.script.push_back({Reply::NoReply, Reply::NoReply, Reply::NoReply});
    int writes = 0;
    // Lost communication is marked at the second write. That write is given up, and the 40025 text
    // that rides with it is reported as not sent.
    t.control.reached = [&](const QString &call) {
        if (call == QLatin1String("write") && ++writes == 2)
            t.control.lostCommunication = true;
    };
    t.Run();

    // No third write is attempted once communication is lost.
    ASSERT_EQ(writes, 2);
    ASSERT_EQ(t.msgb.shown.size(), 1u);
    EXPECT_EQ(t.msgb.shown[0].text,
              QStringLiteral("These values were not written to the controller:\r\n"
                             "40017 (%1): No Response\r\n"
                             "40025 (%2): Not sent, the controller does not respond\r\n"
                             "The tool stays offline.")
                  .arg(QStringLiteral("D").leftJustified(16), QStringLiteral("E").leftJustified(16)));
}

TEST(DownloadToDevice, CancelYesStopsAtTheNextCheck)
{
    ScriptedDownload t;
    t.Cells({{"40001", "5"}, {"40002", "6"}});
    t.msgb.answers = {MsgbCode::Yes};
    t.control.reached = [&](const QString &call) {
        if (call == QLatin1String("write"))
            QTimer::singleShot(0, &t.dialog, [&] { t.dialog.BOT_Cancel_Click(); });
    };
    t.Run();

    EXPECT_EQ(t.Writes(), QStringList{"Forza_Single_Analoga_1 40001 5"});
    EXPECT_EQ(t.PanelStatus.text(), QStringLiteral("Download cancelled..."));
    // Cancelling runs the disconnect the harness notes, and the download never steps online.
    EXPECT_EQ(t.steps, QStringList{"MNU_Disconnect_Click"});
    t.ExpectEnded();
}

TEST(DownloadToDevice, CancelNoLetsTheHeldRepetitionGoAndTheDownloadEnd)
{
    ScriptedDownload t;
    t.Cells({{"40001", "5"}, {"40002", "6"}});
    t.control.script.push_back({Reply::NoReply});
    t.msgb.answers = {MsgbCode::No};
    // Longer than a repetition takes: none goes out while the question is open.
    t.msgb.whileOpen = [&] {
        const std::int32_t sent = t.control.transmitted;
        YieldFor(5 * ReplyMs);
        EXPECT_EQ(t.control.transmitted, sent);
    };
    t.control.reached = [&](const QString &call) {
        // Only the first write triggers Cancel, since by the second a message has already been
        // shown.
        if (call == QLatin1String("write") && t.msgb.shown.empty())
            QTimer::singleShot(0, &t.dialog, [&] { t.dialog.BOT_Cancel_Click(); });
    };
    t.Run();

    // The question, then the end's word on the record.
    ASSERT_EQ(t.msgb.shown.size(), 2u);
    EXPECT_EQ(t.msgb.shown[0].text,
              QStringLiteral("The transfer is not complete. Do you want to abort anyway?"));
    // Both values landed, but the one time-out left a record, which still keeps the tool offline.
    EXPECT_EQ(t.msgb.shown[1].text,
              QStringLiteral("Every value was written, but the controller did not take every "
                             "request at once.\r\nThe tool stays offline."));
    EXPECT_EQ(t.Writes(), (QStringList{"Forza_Single_Analoga_1 40001 5", "Forza_Single_Analoga_1 40002 6"}));
    EXPECT_EQ(t.records.TransferErrors, QList{DownloadHarness::Record("40001", "5", "No Response", 1)});
    EXPECT_EQ(t.PanelStatus.text(), QStringLiteral("Ready"));
    t.ExpectEnded();
}

TEST(DownloadToDevice, APortThatWillNotOpenEndsOffline)
{
    ScriptedDownload t;
    t.Cells({{"40001", "5"}});
    // Activa_comunicacion fails, so no write is sent. The download deactivates, goes offline and
    // reports the port error.
    t.control.portFails = true;
    t.Run();

    EXPECT_TRUE(t.Writes().isEmpty());
    EXPECT_EQ(t.control.calls.mid(t.control.calls.indexOf(QStringLiteral("Activa_comunicacion"))),
              (QStringList{"Activa_comunicacion", "Desactiva_comunicacion", "PRO_offline"}));
    ASSERT_EQ(t.msgb.shown.size(), 1u);
    EXPECT_EQ(t.msgb.shown[0].text, "Error opening communication port\r\n/dev/ttyUSB0: Permission denied");
    EXPECT_EQ(t.msgb.shown[0].style, 16);
    EXPECT_EQ(t.msgb.shown[0].caption, QStringLiteral("Config"));
    EXPECT_EQ(t.PanelCommunication.text(), QStringLiteral("Offline"));
    t.ExpectEnded();
}

} // namespace
