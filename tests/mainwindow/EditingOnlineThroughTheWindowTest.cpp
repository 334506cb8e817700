// Values edited online as a user edits them, through the real main window with the real control on
// the serial test peer: after an upload has gone online, a typed value and a chosen list value go to
// the slave at once with the writing and then the written colours and their status texts; a slave
// that refuses or does not answer leaves the old value with the failed colours, and Disconnect, Close
// and Exit wait for the write to end.
#include "ControlOnPeer.h"
#include "ModbusPeer.h"
#include "SettingsGridEditing.h"
#include "SlaveRegisters.h"
#include "tests/support/Printers.h"

#include "tests/support/TimePartCases.h"

#include "mainwindow/MainStatusBar.h"
#include "model/valuetexts/ColorFromName.h"
#include "platform/YieldWait.h"
#include "values/editing/ValueRange.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <vector>

namespace
{

using Action = ModbusPeer::Action;

constexpr int Deadline = 20000;
const QString Refused = QStringLiteral("Wait until the value is written to the controller.");

// What the status line and the edited cell show, each change once, from the start of a write to its
// end.
class WriteWatch
{
public:
    WriteWatch(QELT_Principal &window, int row, int col) : window_(window), row_(row), col_(col)
    {
        QObject::connect(&tick_, &QTimer::timeout, [this] { Look(); });
        tick_.start(5);
    }

    // "status text | colours" for each change seen while the write waited, then at its end.
    QStringList Seen()
    {
        Look();
        return seen_;
    }

private:
    void Look()
    {
        if (window_.LiveWriteWaiting)
            waited_ = true;
        if (!waited_)
            return;
        const QString now = window_.StatusBar1->PanelStatus().text() + QStringLiteral(" | ") + Colours();
        if (seen_.isEmpty() || seen_.last() != now)
            seen_ << now;
    }

    // The edited cell's colours by the state they stand for.
    QString Colours() const
    {
        const FlexGrid &grid = *window_.FLX_Settings;
        const QTableWidgetItem *cell = grid.item(row_ - grid.FixedRows(), col_ - grid.FixedCols());
        if (cell == nullptr)
            return QStringLiteral("none");
        const auto is = [&](const QString &text, const QString &background) {
            const auto colour = [](const QString &name) {
                const std::int32_t word = FUN_Color_From_Name(name);
                return QColor(word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF);
            };
            return cell->foreground().color() == colour(text) &&
                   cell->background().color() == colour(background);
        };
        const Declara_Quorvex &d = window_.Declara;
        if (is(d.TXT_WRITTINGCOMM, d.BCKGRND_WRITTINGCOMM))
            return QStringLiteral("writing");
        if (is(d.TXT_ERRORWRITTINGCOMM, d.BCKGRND_ERRORWRITTINGCOMM))
            return QStringLiteral("failed");
        if (is(d.TXT_MODIFIABLEVALUES, d.BCKGRND_MODIFIABLEVALUES))
            return QStringLiteral("written");
        return QStringLiteral("other");
    }

    QELT_Principal &window_;
    int row_;
    int col_;
    QTimer tick_;
    bool waited_ = false;
    QStringList seen_;
};

class EditingOnlineThroughTheWindow : public SettingsGridEditingTest
{
protected:
    // The control finds the peer on port 1 and only there, with short timings and one try a request.
    void SetUp() override
    {
        PutControlOnPeer(settings, peer, 1);
        SettingsGridEditingTest::SetUp();
        // Output Setup's modes; Channel Setup's Low values: -200, 0, -1 and 0.
        for (const auto &[reg, value] : {std::pair{40011, 2}, {40022, 65336}, {40027, 0}, {40032, 65535}})
            peer.SetRegister(reg - FirstRegister, std::uint16_t(value));
        // Channel 1's tag.
        SetRegisters(peer, {Tag1});

        OpenSample("PUMP1.QELT103");
        ShowBlock(2);
        window->Menus->MNU_Upload->trigger();
        ASSERT_TRUE(YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Upload; },
                               Deadline));
        ASSERT_TRUE(window->Link.Online);
    }

    QString Status() const { return window->StatusBar1->PanelStatus().text(); }

    // The function 6 requests the slave has seen: "register <- value".
    QStringList SingleWrites() const
    {
        QStringList writes;
        for (const ModbusPeer::Request &request : peer.Requests()) {
            const std::vector<std::uint8_t> &bytes = request.bytes;
            if (bytes.size() == 8 && bytes[0] == 1 && bytes[1] == 6)
                writes << QStringLiteral("%1 <- %2")
                              .arg(FirstRegister + bytes[2] * 256 + bytes[3])
                              .arg(bytes[4] * 256 + bytes[5]);
        }
        return writes;
    }

    // Every request from now on answered as `step`, until the test scripts again.
    void AnswerEveryRequest(ModbusPeer::Step step) { peer.Script(std::vector<ModbusPeer::Step>(1000, step)); }

    // The slave's registers first to last.
    std::vector<std::uint16_t> Registers(std::int32_t first, std::int32_t last) const
    {
        std::vector<std::uint16_t> values;
        for (std::int32_t reg = first; reg <= last; ++reg)
            values.push_back(peer.Register(reg - FirstRegister));
        return values;
    }

    const RegisterRun Tag1 = TextRun(40101, 4, "TT-201");
    ModbusPeer peer{1, 200};
};

TEST_F(EditingOnlineThroughTheWindow, ATypedAndAChosenValueGoToTheSlaveAtOnce)
{
    // Channel 1's Low, in the column's 16-bit negative format.
    WriteWatch typed(*window, 1, 3);
    Type(1, 3, "-350");
    EXPECT_EQ(typed.Seen(), (QStringList{"Write: -350 @40022 ...Pending | writing",
                                         "Write: -350 @40022 ...Completed | written"}));
    EXPECT_EQ(SingleWrites(), QStringList{"40022 <- 65186"});
    EXPECT_EQ(peer.Register(40022 - FirstRegister), 65186);
    EXPECT_EQ(ModelText(2, 1, 3), "-350");
    EXPECT_EQ(Grid().TextMatrix(1, 3), "-350");
    EXPECT_EQ(window->windowTitle(), "* pump1.qelt103 - Quorvex");

    // Output 1's mode, from Auto to On.
    ShowBlock(1);
    WriteWatch chosen(*window, 1, 1);
    Choose(1, 1, Qt::Key_Up, "On");
    EXPECT_EQ(chosen.Seen(), (QStringList{"Write: 1 @40011 ...Pending | writing",
                                          "Write: 1 @40011 ...Completed | written"}));
    EXPECT_EQ(SingleWrites(), (QStringList{"40022 <- 65186", "40011 <- 1"}));
    EXPECT_EQ(peer.Register(40011 - FirstRegister), 1);
    EXPECT_EQ(ModelText(1, 1, 1), "1");
    EXPECT_EQ(Grid().TextMatrix(1, 1), "On");
    EXPECT_TRUE(Grid().isEnabled());
    EXPECT_FALSE(window->LiveWriteWaiting);
    EXPECT_TRUE(msgb.shown.empty());
}

TEST_F(EditingOnlineThroughTheWindow, ARefusingOrSilentSlaveLeavesTheOldValue)
{
    const struct {
        const char *what;
        ModbusPeer::Step answer;
        int row;
        const char *typed;
        const char *failed;
        const char *old;
    } cases[] = {
        {"an exception reply", {Action::Exception, 0, 0, 2}, 2, "12", "Write: 12 @40027 ...Failed", "0"},
        {"no reply", {Action::Drop}, 3, "44", "Write: 44 @40032 ...Failed", "-1"},
    };
    for (const auto &c : cases) {
        WriteWatch watch(*window, c.row, 3);
        AnswerEveryRequest(c.answer);
        Type(c.row, 3, QLatin1String(c.typed));
        peer.Script({});
        EXPECT_EQ(watch.Seen().value(0), QStringLiteral("Write: %1 @%2 ...Pending | writing")
                                             .arg(QLatin1String(c.typed))
                                             .arg(40017 + 5 * c.row))
            << c.what;
        EXPECT_EQ(watch.Seen().last(), QLatin1String(c.failed) + " | failed") << c.what;
        EXPECT_EQ(ModelText(2, c.row, 3), QLatin1String(c.old)) << c.what;
        EXPECT_EQ(Grid().TextMatrix(c.row, 3), QLatin1String(c.old)) << c.what;
        EXPECT_EQ(peer.Register(40017 + 5 * c.row - FirstRegister), QString(c.old).toInt() & 0xFFFF)
            << c.what;
    }
    EXPECT_TRUE(window->Link.Online);
}

TEST_F(EditingOnlineThroughTheWindow, ATextTheSlaveDoesNotTakeLeavesTheOldText)
{
    const struct {
        const char *what;
        ModbusPeer::Step answer;
    } cases[] = {
        {"an exception reply", {Action::Exception, 0, 0, 2}},
        {"no reply", {Action::Drop}},
    };
    for (const auto &c : cases) {
        WriteWatch watch(*window, 1, 6);
        AnswerEveryRequest(c.answer);
        Type(1, 6, "XY-9");
        peer.Script({});
        EXPECT_EQ(watch.Seen().last(), "Writing ascii block: 40101-40104 @40101 ...Failed | failed")
            << c.what;
        EXPECT_EQ(ModelText(2, 1, 6), "TT-201  ") << c.what;
        EXPECT_EQ(Grid().TextMatrix(1, 6), "TT-201  ") << c.what;
        EXPECT_EQ(Registers(40101, 40104), Tag1.values) << c.what;
    }

    // Taken at last: the new text in the document, the grid and the slave.
    WriteWatch watch(*window, 1, 6);
    Type(1, 6, "XY-9");
    EXPECT_EQ(watch.Seen().last(), "Writing ascii block: 40101-40104 @40101 ...Completed | written");
    EXPECT_EQ(ModelText(2, 1, 6), "XY-9");
    EXPECT_EQ(Grid().TextMatrix(1, 6), "XY-9");
    EXPECT_EQ(Registers(40101, 40104), TextRun(40101, 4, "XY-9").values);
    EXPECT_TRUE(window->Link.Online);
}

TEST_F(EditingOnlineThroughTheWindow, AnEmptiedNumberIsRefusedAndNothingIsWritten)
{
    // Channel 1's Low, emptied in its editor.
    ClickCell(1, 3);
    QTest::keyClick(&Grid(), '5');
    auto *line = qobject_cast<QLineEdit *>(Editor());
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_Backspace);
    ASSERT_TRUE(line->text().isEmpty());
    Enter();
    EXPECT_TRUE(Told().startsWith("The value is out of range")) << Told().toStdString();
    EXPECT_TRUE(SingleWrites().isEmpty()) << SingleWrites().join(", ").toStdString();
    EXPECT_EQ(peer.Register(40022 - FirstRegister), 65336);
    EXPECT_EQ(ModelText(2, 1, 3), "-200");
    EXPECT_EQ(Grid().TextMatrix(1, 3), "-200");
    EXPECT_TRUE(window->Link.Online);
}

TEST_F(EditingOnlineThroughTheWindow, DisconnectCloseAndExitWaitForTheWriteToEnd)
{
    WriteWatch watch(*window, 2, 3);
    AnswerEveryRequest({Action::Drop});
    // Pressed while the write waits for the silent slave: refused, and the write ends as it does.
    bool pressed = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (!window->LiveWriteWaiting || pressed)
            return;
        pressed = true;
        window->Menus->MNU_Disconnect->trigger();
        window->Menus->MNU_Close->trigger();
        window->Menus->MNU_Exit->trigger();
        EXPECT_FALSE(window->close()) << "the close box";
        EXPECT_EQ(Status(), Refused);
        EXPECT_TRUE(window->Link.Online);
    });
    press.start(5);
    Type(2, 3, "9");
    peer.Script({});
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(watch.Seen().contains(Refused + " | writing"));
    EXPECT_EQ(watch.Seen().last(), "Write: 9 @40027 ...Failed | failed");
    EXPECT_EQ(ModelText(2, 2, 3), "0");
    EXPECT_TRUE(window->Link.Online);
    EXPECT_TRUE(window->Frame3->isVisible()) << "the document stays open";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ends->count(), 0);

    // Once the write has ended, Disconnect does its work.
    window->Menus->MNU_Disconnect->trigger();
    EXPECT_FALSE(window->Link.Online);
    EXPECT_EQ(window->StatusBar1->PanelCommunication().text(), "Offline");
}

TEST_F(EditingOnlineThroughTheWindow, AMinutesOrSecondsPartGoesMergedWithTheOtherPartAsUploaded)
{
    // The run time's minutes (row 2) and seconds (row 3) share register 40042; without limits of their
    // own every typed part meets the merge.
    for (int row : {2, 3}) {
        CellRec cell = window->Declara.Model.Fields(3).Cells(row, 2);
        cell.MinValue.clear();
        cell.MaxValue.clear();
    }
    constexpr std::int32_t RunTime = 40042;
    for (const TimePartCase &c : TimePartCases) {
        SCOPED_TRACE(Describe(c));
        window->Menus->MNU_Disconnect->trigger();
        peer.SetRegister(RunTime - FirstRegister, std::uint16_t(c.held));
        window->Menus->MNU_Upload->trigger();
        ASSERT_TRUE(YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Upload; },
                               Deadline));
        ASSERT_TRUE(window->Link.Online);
        ShowBlock(3);
        const int row = c.part == TimePart::Minutes ? 2 : 3;
        const QString uploaded = ModelText(3, row, 1);
        const QStringList writesBefore = SingleWrites();
        msgb.shown.clear();

        Type(row, 1, QLatin1String(c.typed));

        if (c.expected.refusal != MergedTimePart::Refusal::None) {
            EXPECT_EQ(Told(), TimeRangeMessage());
            EXPECT_EQ(SingleWrites(), writesBefore);
            EXPECT_EQ(peer.Register(RunTime - FirstRegister), c.held);
            EXPECT_EQ(ModelText(3, row, 1), uploaded);
            continue;
        }
        const std::int32_t part = c.part == TimePart::Minutes ? c.expected.value / 60 : c.expected.value % 60;
        EXPECT_EQ(Told(), "");
        EXPECT_EQ(SingleWrites(),
                  writesBefore + QStringList{QStringLiteral("40042 <- %1").arg(c.expected.value)});
        EXPECT_EQ(peer.Register(RunTime - FirstRegister), c.expected.value);
        EXPECT_EQ(ModelText(3, row, 1), QString::number(part));
        EXPECT_EQ(Grid().TextMatrix(row, 1), QString::number(part));
    }
}

} // namespace
