// Upload and online mode as a user meets them, through the real main window with the real control on
// the serial test peer: the controller's values come into the document through every kind of cell,
// the tool goes online and follows the slave, notices once that it stopped answering and that it
// answers again, and disconnects; an adapter pulled out and plugged in again is found again; a slave
// that never answers leaves the document as it was.
#include "ControlOnPeer.h"
#include "GridTexts.h"
#include "ModbusPeer.h"
#include "PrincipalWindow.h"
#include "SlaveRegisters.h"
#include "tests/support/SocatPair.h"
#include "tests/support/WhenModalShows.h"

#include "mainwindow/MainStatusBar.h"
#include "mainwindow/documents/DocumentState.h"
#include "model/writing/DocumentWriter.h"
#include "platform/FlexGrid.h"
#include "platform/YieldWait.h"
#include "transfer/online/LostCom.h"
#include "transfer/online/OnlineMode.h"
#include "transfer/progress/Porcentaje.h"
#include "transfer/progress/TransferRecords.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace
{

using Action = ModbusPeer::Action;

constexpr int Deadline = 20000;
const QString NoResponse = QStringLiteral("The controller does not respond...");

// The controller's registers, so that every kind of cell of the sample document has a value of its
// own to show.
const std::vector<RegisterRun> SlaveRegisters = {
    // Output Setup: message lists.
    {40011, {2, 0, 1, 2, 3, 1}},
    // Channel Setup, a row each: input (high byte) and decimals (low byte) of message lists, Low and
    // High signed in 16 bits, Alarm signed in bit 8.
    {40021, {0x0201, 65336, 1500, 133}},
    {40026, {0x0100, 0, 250, 5}},
    {40031, {0x0002, 65535, 32768, 128}},
    {40036, {0x0300, 0, 0, 0}},
    // Timers: minutes as h:mm, seconds as minutes and seconds, a number above 32767.
    {40041, {125, 3725, 50000, 605}},
    // Communication: plain numbers around a message list.
    {40051, {7, 2, 150}},
    // The tags; the fourth's registers hold zeros.
    TextRun(40101, 12, "LEVEL-01TEMP-102PRES-103"),
};

// Counts the times a window is shown.
struct ShowCount : QObject {
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
    int shows = 0;
};

class UploadAndOnlineThroughTheWindow : public PrincipalWindowTest
{
protected:
    // tries: the control's tries a request.
    explicit UploadAndOnlineThroughTheWindow(int tries = 1) : retries(tries) {}

    // The control finds the peer on port 1 and only there, with short timings.
    void SetUp() override
    {
        PutControlOnPeer(settings, peer, retries);
        PrincipalWindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        SetRegisters(peer, SlaveRegisters);
        QObject::connect(&window->OnlineSession->TMR_Actualiza_online, &ClassicTimer::Timer, window.get(),
                         [this] { ++refreshTicks; });
    }

    // The sample document opened, with the block on configuration row `block` picked with the mouse.
    void OpenPump1(int block)
    {
        OpenSample("PUMP1.QELT103");
        FlexGrid &configuration = *window->FLX_Configuration;
        QTest::mouseClick(configuration.viewport(), Qt::LeftButton, {},
                          configuration.visualItemRect(configuration.item(block - 1, 1)).center());
        ASSERT_EQ(window->Declara.CurrentField, block);
    }

    void UploadThroughTheMenu()
    {
        window->Menus->MNU_Upload->trigger();
        ASSERT_TRUE(window->Link.Running == ConnectionState::Transfer::Upload);
        ASSERT_TRUE(YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Upload; },
                               Deadline));
    }

    // Waits until `shown` holds, at most `ticks` further online refresh ticks.
    bool WithinRefreshTicks(int ticks, const std::function<bool()> &shown)
    {
        const int last = refreshTicks + ticks;
        YieldWhile([&] { return !shown() && refreshTicks < last; }, Deadline);
        return shown();
    }

    // The relay drops every request until AnswerAgain; both wait for the refresh tick that shows it.
    bool StopAnswering()
    {
        peer.Script(std::vector<ModbusPeer::Step>(1000, {Action::Drop}));
        return YieldWhile([this] { return Panel(2) != "Retrying"; }, Deadline);
    }

    bool AnswerAgain()
    {
        peer.Script({});
        return YieldWhile([this] { return Panel(2) != "Online"; }, Deadline);
    }

    // File, Save As under a new name in the program folder.
    void SaveAs(const QString &name)
    {
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{programFolder.filePath(name)});
        window->Menus->MNU_Saveas->trigger();
    }

    QString Panel(int number) const { return window->StatusBar1->Panel(number).text(); }
    QString Settings(int row, int col) const { return window->FLX_Settings->TextMatrix(row, col); }

    // The data rows of a block as the model holds them, cells joined by "|".
    QStringList ModelRows(int field) const
    {
        const auto &block = window->Declara.Model.Fields(field);
        QStringList rows;
        for (int r = 1; r <= block.Rows; ++r) {
            QStringList cells;
            for (int k = 1; k <= block.Cols; ++k)
                cells << block.Cells(r, k).Text;
            rows << cells.join('|');
        }
        return rows;
    }

    ModbusPeer peer{1, 200};
    const int retries;
    int refreshTicks = 0;
};

TEST_F(UploadAndOnlineThroughTheWindow, UploadGoOnlineFollowTheSlaveLoseItFindItAndDisconnect)
{
    OpenPump1(2);
    UploadThroughTheMenu();

    // The controller's values through every kind of cell.
    EXPECT_EQ(ModelRows(1),
              (QStringList{"Output 1|2|Main pump", "Output 2|0|Standby pump", "Output 3|1|Dosing pump",
                           "Output 4|2|Mixer", "Output 5|3|Spare", "Output 6|1|Horn and beacon"}));
    EXPECT_EQ(ModelRows(2),
              (QStringList{"1|2|1|-200|1500|-5|LEVEL-01|Level tank 1 (%)",
                           "2|1|0|0|250|5|TEMP-102|Temperature \u00b0C",
                           "3|0|2|-1|32768|0|PRES-103|Pressure bar", "4|3|0|0|0|0|        |Spare"}));
    EXPECT_EQ(ModelRows(3),
              (QStringList{"Start delay|2:05|Delay after power-up", "Run time|62|Minutes of the run time",
                           "Run time|05|Seconds of the run time", "Cycle count|50000|Cycles before service",
                           "Stop delay|10:05|Delay after stop"}));
    EXPECT_EQ(ModelRows(4),
              (QStringList{"Slave address|7||Modbus unit number", "Baud rate|2|bit/s|Line speed",
                           "Reply delay|150|ms|Pause before each reply"}));
    EXPECT_EQ(Texts(*window->FLX_Settings),
              (QStringList{"Ch|Input|Dec|Low|High|Alarm|Tag|Description",
                           "1|PT100|x0.1|-200|1500|-5|LEVEL-01|Level tank 1 (%)",
                           "2|0-10 V|x1|0|250|5|TEMP-102|Temperature \u00b0C",
                           "3|4-20 mA|x0.01|-1|32768|0|PRES-103|Pressure bar",
                           "4|Not used|x1|0|0|0|        |Spare"}));
    EXPECT_EQ(window->windowTitle(), "* pump1.qelt103 - Quorvex");
    EXPECT_TRUE(window->Records->TransferErrors.isEmpty());
    EXPECT_TRUE(msgb.shown.empty());
    EXPECT_FALSE(window->Progress->isVisible());
    EXPECT_TRUE(window->isEnabled());

    // Online: the "ALWAYS" block polled, the transfers given way to Disconnect.
    EXPECT_TRUE(window->Link.Online);
    EXPECT_TRUE(window->Menus->MNU_Disconnect->isEnabled());
    EXPECT_FALSE(window->Menus->MNU_Download->isEnabled());
    EXPECT_FALSE(window->Menus->MNU_Upload->isEnabled());
    EXPECT_TRUE(WithinRefreshTicks(1, [this] { return Panel(2) == "Online"; })) << Panel(2).toStdString();

    // A value changed in the controller shows within two refresh ticks.
    peer.SetRegister(40023 - FirstRegister, 1750);
    EXPECT_TRUE(WithinRefreshTicks(2, [this] { return Settings(1, 4) == "1750"; }))
        << Settings(1, 4).toStdString();

    // The controller stops answering: retrying, its values unknown, the notice shown; closed with OK,
    // it stays closed while the loss lasts.
    LostCom &lostCom = *window->OnlineSession->Notice();
    ShowCount notice;
    lostCom.installEventFilter(&notice);
    ASSERT_TRUE(StopAnswering());
    EXPECT_TRUE(lostCom.isVisible());
    EXPECT_EQ(Panel(4), NoResponse);
    EXPECT_EQ(Texts(*window->FLX_Settings).value(1), "1|PT100|x0.1|???|???|???|LEVEL-01|Level tank 1 (%)");
    EXPECT_TRUE(window->isEnabled());
    QTest::mouseClick(lostCom.findChild<QPushButton *>("OKButton"), Qt::LeftButton);
    WithinRefreshTicks(2, [] { return false; });
    EXPECT_EQ(Panel(2), "Retrying");
    EXPECT_FALSE(lostCom.isVisible());
    EXPECT_EQ(notice.shows, 1);

    // It answers again: online, the notice's text gone, the values back.
    ASSERT_TRUE(AnswerAgain());
    EXPECT_EQ(Panel(4), "");
    EXPECT_TRUE(WithinRefreshTicks(1, [this] { return Settings(1, 4) == "1750"; }))
        << Settings(1, 4).toStdString();

    // A new loss is told again; the answer closes the notice.
    ASSERT_TRUE(StopAnswering());
    EXPECT_TRUE(lostCom.isVisible());
    EXPECT_EQ(notice.shows, 2);
    ASSERT_TRUE(AnswerAgain());
    EXPECT_FALSE(lostCom.isVisible());
    EXPECT_EQ(Panel(4), "");

    // Disconnect: offline, the port closed and quiet, the transfers offered again.
    window->Menus->MNU_Disconnect->trigger();
    EXPECT_EQ(Panel(2), "Offline");
    EXPECT_FALSE(window->Link.Online);
    EXPECT_FALSE(window->Menus->MNU_Disconnect->isEnabled());
    EXPECT_TRUE(window->Menus->MNU_Download->isEnabled());
    EXPECT_TRUE(window->Menus->MNU_Upload->isEnabled());
    const std::size_t requests = peer.RequestCount();
    const std::int32_t transmitted = control->FUN_Transmitidos_puerto();
    // Longer than a poll step and its time-out.
    YieldFor(600);
    EXPECT_EQ(peer.RequestCount(), requests);
    EXPECT_EQ(control->FUN_Transmitidos_puerto(), transmitted);
}

// The adapter pulled out while online and plugged in again at the same path: retrying with the
// notice while it is out, then online again by itself, the notice closed and the slave polled and
// followed again, with no Disconnect; also after Port Settings was confirmed with OK before the
// upload, as a first session goes. Three tries a request, as the settings have by default: the
// retries are where the control would reopen the port for the dialog.
class AdapterPluggedInAgain : public UploadAndOnlineThroughTheWindow,
                              public ::testing::WithParamInterface<bool>
{
protected:
    AdapterPluggedInAgain() : UploadAndOnlineThroughTheWindow(3) {}

    void ConfirmPortSettings()
    {
        WhenModalShows<QDialog>([](QDialog &dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Okey")), Qt::LeftButton);
        });
        window->Menus->MNU_Port_Settings->trigger();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_P(AdapterPluggedInAgain, IsFoundWithoutDisconnect)
{
    SocatPair adapter(QString::fromStdString(peer.MasterDevice()));
    ASSERT_TRUE(adapter.IsRunning());
    TemporarySettings::MapPort(1, adapter.FirstLink());
    OpenPump1(2);
    if (GetParam()) {
        ASSERT_NO_FATAL_FAILURE(ConfirmPortSettings());
    }
    UploadThroughTheMenu();
    ASSERT_TRUE(window->Link.Online);
    ASSERT_TRUE(WithinRefreshTicks(1, [this] { return Panel(2) == "Online"; })) << Panel(2).toStdString();

    const LostCom &lostCom = *window->OnlineSession->Notice();
    adapter.TearDown();
    ASSERT_TRUE(YieldWhile([this] { return Panel(2) != "Retrying"; }, Deadline));
    EXPECT_TRUE(lostCom.isVisible());
    EXPECT_EQ(Panel(4), NoResponse);

    peer.SetRegister(40023 - FirstRegister, 1750);
    const std::size_t requests = peer.RequestCount();
    ASSERT_TRUE(adapter.MakeAgain());
    ASSERT_TRUE(YieldWhile([this] { return Panel(2) != "Online"; }, Deadline)) << Panel(2).toStdString();
    EXPECT_GT(peer.RequestCount(), requests);
    EXPECT_FALSE(lostCom.isVisible());
    EXPECT_EQ(Panel(4), "");
    EXPECT_TRUE(WithinRefreshTicks(2, [this] { return Settings(1, 4) == "1750"; }))
        << Settings(1, 4).toStdString();
    EXPECT_TRUE(window->Link.Online);
    EXPECT_TRUE(window->Menus->MNU_Disconnect->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(UploadAndOnlineThroughTheWindow, AdapterPluggedInAgain, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &afterOk) {
                             return afterOk.param ? "AfterPortSettingsOk" : "Directly";
                         });

TEST_F(UploadAndOnlineThroughTheWindow, ValuesChangedOnTheControllerGoIntoTheDocumentWhicheverBlockIsShown)
{
    OpenPump1(2);
    UploadThroughTheMenu();
    ASSERT_TRUE(window->Link.Online);
    SaveAs(QStringLiteral("PUMP1B.QELT103"));
    ASSERT_EQ(window->windowTitle(), "pump1b.qelt103 - Quorvex");

    // Outputs 1 and 6 changed on the controller while Channel Setup is shown: the document and the
    // modified mark follow them, the grid keeps showing Channel Setup.
    const QStringList shown = Texts(*window->FLX_Settings);
    peer.SetRegister(40011 - FirstRegister, 0);
    peer.SetRegister(40016 - FirstRegister, 3);
    const QStringList outputs{"Output 1|0|Main pump",   "Output 2|0|Standby pump",
                              "Output 3|1|Dosing pump", "Output 4|2|Mixer",
                              "Output 5|3|Spare",       "Output 6|3|Horn and beacon"};
    EXPECT_TRUE(WithinRefreshTicks(2, [&] { return ModelRows(1) == outputs; }))
        << ModelRows(1).join(", ").toStdString();
    EXPECT_EQ(window->windowTitle(), "* pump1b.qelt103 - Quorvex");
    EXPECT_EQ(window->Declara.CurrentField, 2);
    EXPECT_EQ(Texts(*window->FLX_Settings), shown);

    // Channel 1's High changed on the controller's keypad: the grid and the document follow it.
    peer.SetRegister(40023 - FirstRegister, 1750);
    EXPECT_TRUE(WithinRefreshTicks(2, [this] { return Settings(1, 4) == "1750"; }))
        << Settings(1, 4).toStdString();
    EXPECT_EQ(ModelRows(2).value(0), "1|2|1|-200|1750|-5|LEVEL-01|Level tank 1 (%)");

    // Saved, the file holds the controller's values.
    SaveAs(QStringLiteral("PUMP1C.QELT103"));
    ModelHarness readBack;
    ASSERT_TRUE(
        readBack.reader.PRO_Leer_INIFIle(programFolder.filePath(QStringLiteral("QELT103.CFX"))).Fits());
    ASSERT_TRUE(readBack.reader.PRO_Leer_DefaultFIle(programFolder.filePath(QStringLiteral("PUMP1C.QELT103")))
                    .Fits());
    EXPECT_EQ(readBack.Cell(1, 1, 2).Text, "0");
    EXPECT_EQ(readBack.Cell(1, 6, 2).Text, "3");
    EXPECT_EQ(readBack.Cell(2, 1, 5).Text, "1750");

    // A download writes them back as they are, not the values uploaded before.
    window->Menus->MNU_Disconnect->trigger();
    window->Menus->MNU_Download->trigger();
    ASSERT_TRUE(
        YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Download; }, Deadline));
    EXPECT_TRUE(window->Records->TransferErrors.isEmpty());
    EXPECT_EQ(peer.Register(40011 - FirstRegister), 0);
    EXPECT_EQ(peer.Register(40016 - FirstRegister), 3);
    EXPECT_EQ(peer.Register(40023 - FirstRegister), 1750);
    EXPECT_TRUE(msgb.shown.empty());
}

TEST_F(UploadAndOnlineThroughTheWindow, AnUploadWhosePortWillNotOpenLeavesTheDocumentUnmodified)
{
    OpenPump1(2);
    const QString title = window->windowTitle();
    TemporarySettings::MapPort(1, settings.FilePath(QStringLiteral("absent")));

    window->Menus->MNU_Upload->trigger();

    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_TRUE(msgb.shown[0].text.contains(settings.FilePath(QStringLiteral("absent"))))
        << msgb.shown[0].text.toStdString();
    EXPECT_FALSE(window->Document->Modified);
    EXPECT_EQ(window->windowTitle(), title);
}

TEST_F(UploadAndOnlineThroughTheWindow, ASilentSlaveLeavesTheDocumentAsItWas)
{
    OpenPump1(2);
    const QByteArray document = DocumentText(window->Declara.Model);
    const QStringList grid = Texts(*window->FLX_Settings);
    peer.Script(std::vector<ModbusPeer::Step>(1000, {Action::Drop}));

    UploadThroughTheMenu();

    EXPECT_EQ(DocumentText(window->Declara.Model), document);
    EXPECT_EQ(Texts(*window->FLX_Settings), grid);
    // Each block's one request given up.
    EXPECT_EQ(window->Records->TransferErrors.size(), 3);
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_TRUE(msgb.shown[0].text.contains("40011 to 40040, 40041 to 40060, 40101 to 40116"))
        << msgb.shown[0].text.toStdString();
    EXPECT_EQ(Panel(4), "Ready");
    EXPECT_FALSE(window->Link.Online);
    EXPECT_FALSE(window->Menus->MNU_Disconnect->isEnabled());
    EXPECT_EQ(Panel(2), "Upload");
    EXPECT_TRUE(window->isEnabled());
    // Nothing polls the silent slave any longer.
    const std::size_t requests = peer.RequestCount();
    YieldFor(600);
    EXPECT_EQ(peer.RequestCount(), requests);
}

// Five tries a request: a request may fail and be read again, and a silent slave is lost within an
// upload.
class UploadWithRetries : public UploadAndOnlineThroughTheWindow
{
protected:
    UploadWithRetries() : UploadAndOnlineThroughTheWindow(5) {}

    // The sample template, its polling blocks never polled online.
    void WithoutAlwaysBlocks()
    {
        QFile sample(SamplePath("QELT103.CFX"));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        QFile copy(programFolder.filePath("QELT103.CFX"));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(sample.readAll().replace("HOLDINGREQUESTBLOCK_1=ALWAYS", "HOLDINGREQUESTBLOCK_1=NONE"));
    }
};

TEST_F(UploadWithRetries, ARequestReadAtItsRetryStillGoesOnlineAndKeepsItsRecord)
{
    OpenPump1(2);
    // The timers' first request goes unanswered.
    peer.Script({{}, {Action::Drop}});

    UploadThroughTheMenu();

    ASSERT_EQ(window->Records->TransferErrors.size(), 1);
    const Info_Rec_Errors &retry = window->Records->TransferErrors[0];
    EXPECT_EQ(QStringList({retry.Received, retry.Transmitted, retry.FunctionCode, retry.Response}),
              (QStringList{"40041", "40060", "FC 3", "No response"}));
    EXPECT_EQ(retry.RetryNumber, 1);
    EXPECT_EQ(ModelRows(3),
              (QStringList{"Start delay|2:05|Delay after power-up", "Run time|62|Minutes of the run time",
                           "Run time|05|Seconds of the run time", "Cycle count|50000|Cycles before service",
                           "Stop delay|10:05|Delay after stop"}));
    EXPECT_TRUE(msgb.shown.empty());
    EXPECT_TRUE(window->Link.Online);
    EXPECT_TRUE(WithinRefreshTicks(1, [this] { return Panel(2) == "Online"; })) << Panel(2).toStdString();
}

TEST_F(UploadWithRetries, EachWayAnUploadStaysOfflineSaysWhy)
{
    OpenPump1(2);
    // The timers' block given up: the registers not read are named.
    peer.Script({{}, {Action::Drop}, {Action::Drop}, {Action::Drop}, {Action::Drop}, {Action::Drop}});
    UploadThroughTheMenu();
    EXPECT_FALSE(window->Link.Online);
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "These registers could not be read from the controller: 40041 to 40060.\r\n"
                                  "Their values in the document were kept as they were.");
    msgb.shown.clear();

    // A slave silent for good: the dialog and the status line say it does not respond.
    peer.Script(std::vector<ModbusPeer::Step>(1000, {Action::Drop}));
    UploadThroughTheMenu();
    EXPECT_FALSE(window->Link.Online);
    EXPECT_TRUE(window->Progress->isVisible());
    EXPECT_EQ(window->Progress->Label1->text(), "Error. The controller does not respond.");
    EXPECT_EQ(Panel(4), "Error. The controller does not respond.");
    EXPECT_EQ(Panel(2), "Offline");
}

TEST_F(UploadWithRetries, AnUploadOfATemplateWithNothingToFollowOnlineSaysWhyItStaysOffline)
{
    WithoutAlwaysBlocks();
    OpenPump1(2);
    UploadThroughTheMenu();

    EXPECT_TRUE(window->Records->TransferErrors.isEmpty());
    EXPECT_TRUE(msgb.shown.empty());
    EXPECT_FALSE(window->Link.Online);
    EXPECT_EQ(Panel(4), "Ready. The template has no values to follow online: the tool stays offline.");
    EXPECT_TRUE(window->Menus->MNU_Upload->isEnabled());
}

} // namespace
