// The whole tool as a user goes through it, through the real main window with the real control on the
// serial test peer: a sample document opened, the controller's values uploaded, a value edited online,
// changes made on the controller's keypad while online followed in the block shown and in another, the
// document downloaded over another made offline, every block previewed and exported to PDF, another font
// size, Save As, Close, a document that does not fit its template refused, and Exit. Every file it leaves
// reads back.
#include "ControlOnPeer.h"
#include "FontSizeChoice.h"
#include "GridTexts.h"
#include "NoFrameSeen.h"
#include "PumpThatDoesNotFit.h"
#include "SettingsGridEditing.h"
#include "SlaveRegisters.h"
#include "tests/support/Printers.h"
#include "tests/support/WhenModalShows.h"

#include "mainwindow/FontSizeCommand.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/PrintCommands.h"
#include "model/writing/DocumentWriter.h"
#include "platform/YieldWait.h"
#include "reports/fontsize/GridFontSize.h"
#include "reports/preview/MainRepQELT.h"
#include "tests/support/ExportSample.h"
#include "transfer/progress/TransferRecords.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolBar>

namespace
{

constexpr int Deadline = 60000;
constexpr int Registers = 200;

// The controller as the user finds it: a value of its own in every register the document holds.
const std::vector<RegisterRun> Controller = {
    // Output modes.
    {40011, {1, 2, 2, 0, 3, 1}},
    // Channel Setup, a row each: input (high byte) and decimals (low byte), Low, High, Alarm.
    {40021, {0x0201, 65036, 1500, 10}},
    {40026, {0x0000, 0, 1000, 133}},
    {40031, {0x0102, 100, 2500, 0}},
    {40036, {0x0300, 0, 0, 0}},
    // Timers: start delay, run time minutes and seconds, cycle count, stop delay.
    {40041, {90, 12 * 60 + 45, 40000, 30}},
    // Communication.
    {40051, {1, 1, 20}},
    TextRun(40101, 4, "TT-201"),
    TextRun(40105, 4, "LT-202"),
    // A tag as the controller keeps it: its text, then zero bytes.
    {40109, {0x5054, 0x2D32, 0x3033, 0x0000}},
    TextRun(40113, 4, "SPARE-04"),
};

const QStringList BlockTitles{"Output Setup", "Channel Setup", "Timers", "Communication"};

class WholeTool : public SettingsGridEditingTest
{
protected:
    void SetUp() override
    {
        PutControlOnPeer(settings, peer, 1);
        SettingsGridEditingTest::SetUp();
        SetRegisters(peer, Controller);
    }

    // The previews were framed: the tests after this one start with no frame seen.
    void TearDown() override
    {
        SettingsGridEditingTest::TearDown();
        ForgetTheFrameSeen();
    }

    void OpenShowingBlock(const QString &document, int block)
    {
        OpenSample(document);
        ShowBlock(block);
    }

    void Upload()
    {
        window->Menus->MNU_Upload->trigger();
        ASSERT_TRUE(YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Upload; },
                               Deadline));
    }

    // Typed over the settings grid's cell and written to the controller at once.
    void EditOnline(int row, int col, const QString &text)
    {
        Type(row, col, text);
        ASSERT_TRUE(YieldWhile([this] { return window->LiveWriteWaiting; }, Deadline));
    }

    // Online mode gives way to the transfers only once disconnected.
    void Disconnect() { window->Menus->MNU_Disconnect->trigger(); }

    void Download()
    {
        window->Menus->MNU_Download->trigger();
        ASSERT_TRUE(YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Download; },
                               Deadline));
    }

    // File, Print, "P&rint All...": the preview shown has run.
    void PreviewAllBlocks()
    {
        window->Menus->MNU_PrintAll->trigger();
        ASSERT_FALSE(window->Printing->PrintAll.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Printing->PrintAll));
    }

    // The preview's Export tool, answered in its save dialog with the PDF entry and the file's path.
    void ExportPdf(MainRepQELT &preview, const QString &file)
    {
        bool answered = false;
        WhenModalShows<QFileDialog>([&](QFileDialog &box) {
            QTest::keyClick(box.findChild<QComboBox *>(QStringLiteral("fileTypeCombo")), Qt::Key_Down);
            EXPECT_EQ(box.selectedNameFilter(), "PDF File(*.pdf)");
            box.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(file);
            box.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons().first()->click();
            answered = true;
        });
        QToolBar &toolbar = *preview.findChild<QToolBar *>();
        for (QAction *tool : toolbar.actions()) {
            if (tool->toolTip() == QLatin1String("Export Report"))
                QTest::mouseClick(toolbar.widgetForAction(tool), Qt::LeftButton);
        }
        EXPECT_TRUE(answered);
    }

    // File, "&Font size...", the list's row chosen.
    void ChooseFontSize(int row)
    {
        window->Menus->MNU_FontSize->trigger();
        FontDialog *dialog = window->FontSizeChoice->FontSizeDialog;
        ASSERT_TRUE(dialog && dialog->isVisible());
        ChooseSize(*dialog, row);
    }

    void SaveAs(const QString &file)
    {
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{file});
        window->Menus->MNU_Saveas->trigger();
    }

    std::vector<std::uint16_t> SlaveRegisters() const
    {
        std::vector<std::uint16_t> values;
        for (int i = 0; i < Registers; ++i)
            values.push_back(peer.Register(i));
        return values;
    }

    QString Status() const { return window->StatusBar1->PanelStatus().text(); }

    ModbusPeer peer{1, Registers};
};

TEST_F(WholeTool, OpenUploadEditDownloadPreviewExportFontSizeSaveAsCloseExit)
{
    OpenShowingBlock(QStringLiteral("PUMP1.QELT103"), 2);
    ASSERT_EQ(window->windowTitle(), "pump1.qelt103 - Quorvex");

    // The controller's values replace the document's, and the tool goes online.
    Upload();
    EXPECT_EQ(Texts(Grid()), (QStringList{"Ch|Input|Dec|Low|High|Alarm|Tag|Description",
                                          "1|PT100|x0.1|-500|1500|10|TT-201  |Level tank 1 (%)",
                                          "2|4-20 mA|x1|0|1000|-5|LT-202  |Temperature \u00b0C",
                                          "3|0-10 V|x0.01|100|2500|0|PT-203  |Pressure bar",
                                          "4|Not used|x1|0|0|0|SPARE-04|Spare"}));
    EXPECT_TRUE(window->Records->TransferErrors.isEmpty());
    ASSERT_TRUE(window->Link.Online);

    // Channel 1's Low, typed online, reaches the controller in 16-bit two's complement.
    EditOnline(1, 3, QStringLiteral("-350"));
    EXPECT_EQ(Status(), "Write: -350 @40022 ...Completed");
    EXPECT_EQ(peer.Register(40022 - FirstRegister), 65186);
    EXPECT_EQ(ModelText(2, 1, 3), "-350");

    // Someone changes channel 1's High on the keypad while the tool is online: the grid and the
    // document follow the controller.
    peer.SetRegister(40023 - FirstRegister, 1200);
    ASSERT_TRUE(YieldWhile([this] { return Grid().TextMatrix(1, 4) != "1200"; }, Deadline));
    EXPECT_EQ(ModelText(2, 1, 4), "1200");
    // And output 1's mode, in the block not shown: the document follows it all the same.
    peer.SetRegister(40011 - FirstRegister, 2);
    ASSERT_TRUE(YieldWhile([this] { return ModelText(1, 1, 1) != "2"; }, Deadline))
        << ModelText(1, 1, 1).toStdString();
    EXPECT_EQ(Grid().TextMatrix(1, 4), "1200");
    std::vector<std::uint16_t> expected = SlaveRegisters();
    // The tag's zero bytes go back as the blanks the tool pads every text with.
    expected[40112 - FirstRegister] = 0x2020;

    // Then its Alarm and output 1's mode, once the tool is offline; the download puts the document
    // back, with the values read online.
    Disconnect();
    peer.SetRegister(40024 - FirstRegister, 99);
    peer.SetRegister(40011 - FirstRegister, 0);
    Download();
    EXPECT_TRUE(window->Records->TransferErrors.isEmpty());
    EXPECT_EQ(SlaveRegisters(), expected);
    EXPECT_TRUE(window->Link.Online) << "a clean download goes online";

    ASSERT_NO_FATAL_FAILURE(PreviewAllBlocks());
    MainRepQELT &preview = *window->Printing->PrintAll;
    EXPECT_GT(preview.Report().PageCount(), 0);

    const QString pdf = programFolder.filePath(QStringLiteral("pump1 report.pdf"));
    ExportPdf(preview, pdf);
    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(preview.Report().PageCount()))))
        << info.toStdString();
    const QString text = ToolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const QString &shown : BlockTitles + QStringList{"Quorvex", "-350", "TT-201"})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();

    // 10.5 points on both grids and in the preview, which runs again.
    QSignalSpy runs(&preview, &MainRepQELT::Finish);
    ChooseFontSize(4);
    EXPECT_EQ(window->FontSize->CurrentFontSize, 10.5);
    EXPECT_EQ(window->FLX_Configuration->FontSize(), 10.5);
    EXPECT_EQ(Grid().FontSize(), 10.5);
    EXPECT_EQ(runs.size(), 1);
    EXPECT_EQ(preview.FontSize, 10.5);
    EXPECT_EQ(preview.Report().Blocks()[0].columnTitles[0].fontSize, 10.5);

    // Saved under a new name, the file reads back through the model's reader as the document.
    const QString saved = programFolder.filePath(QStringLiteral("PUMP1B.QELT103"));
    SaveAs(saved);
    EXPECT_EQ(window->windowTitle(), "pump1b.qelt103 - Quorvex");
    ModelHarness readBack;
    EXPECT_TRUE(
        readBack.reader.PRO_Leer_INIFIle(programFolder.filePath(QStringLiteral("QELT103.CFX"))).Fits());
    EXPECT_TRUE(readBack.reader.PRO_Leer_DefaultFIle(saved).Fits());
    EXPECT_EQ(readBack.Cell(2, 1, 4).Text, "-350");
    EXPECT_EQ(readBack.Cell(2, 1, 5).Text, "1200");
    EXPECT_EQ(readBack.Cell(1, 1, 2).Text, "2");
    EXPECT_EQ(readBack.Cell(2, 3, 7).Text.trimmed(), "PT-203");
    EXPECT_EQ(DocumentText(readBack.quorvex.Model), DocumentText(window->Declara.Model));

    // Close takes the preview and the polling with the document; nothing is left to save.
    QSignalSpy previewGone(&preview, &QObject::destroyed);
    window->Menus->MNU_Close->trigger();
    EXPECT_EQ(window->windowTitle(), "Quorvex");
    EXPECT_TRUE(window->Frame3->isHidden());
    EXPECT_TRUE(window->Printing->PrintAll.isNull());
    EXPECT_EQ(window->StatusBar1->PanelCommunication().text(), "");
    EXPECT_FALSE(window->Menus->MNU_Disconnect->isEnabled());
    const std::size_t requests = peer.RequestCount();
    // Longer than a poll step and its time-out.
    YieldFor(600);
    EXPECT_EQ(peer.RequestCount(), requests) << "the port is quiet";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(previewGone.size(), 1);

    // A document with one row more than its template holds is no older layout: it is refused with
    // its line, and no converted copy is written.
    const QString extraRow = programFolder.filePath(QStringLiteral("EXTRA.QELT103"));
    ASSERT_TRUE(WithAnExtraRow.Write(extraRow));
    OpenSample(QStringLiteral("EXTRA.QELT103"));
    EXPECT_EQ(Told(), "This file does not fit its template and can't be updated: \r\n" +
                          WithAnExtraRow.Problem(extraRow));
    EXPECT_TRUE(QDir(programFolder.path()).entryList({"*_Updated.*"}, QDir::Files).isEmpty());
    EXPECT_EQ(window->windowTitle(), "Quorvex");
    EXPECT_TRUE(window->Frame3->isHidden());
    msgb.shown.clear();

    window->Menus->MNU_Exit->trigger();
    EXPECT_EQ(ends->count(), 1);
    EXPECT_TRUE(msgb.shown.empty()) << Told().toStdString();
    EXPECT_TRUE(standardBox.notices.isEmpty());
}

} // namespace
