/*
 * Builds the main window and wires its parts together. First come the client area with its two
 * hidden grid frames, then the menus and status bar, then the grid, connection, transfer,
 * document, editing and printing objects, in that order. Parts made later take references to parts
 * made earlier, so the order matters: the status bar before the grids, Menus before the connection
 * view, FontSize before printing. Callbacks reach other parts through the window's pointers only
 * when they are called, so they may name parts made later. Most menu commands are guarded by
 * RefusedWhileWriting, and closing the window asks ToolShutdown unless the unload has already run.
 */
#include "mainwindow/QELT_Principal.h"

#include "mainwindow/FontSizeCommand.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/PrintCommands.h"
#include "mainwindow/ToolShutdown.h"
#include "mainwindow/documents/DocumentClose.h"
#include "mainwindow/documents/DocumentOpen.h"
#include "mainwindow/documents/DocumentSaveAs.h"
#include "mainwindow/documents/DocumentState.h"
#include "mainwindow/documents/FileMenus.h"
#include "mainwindow/documents/PrincipalDocumentView.h"
#include "mainwindow/grids/ColumnWidthTip.h"
#include "mainwindow/grids/ConfigurationGrid.h"
#include "mainwindow/grids/SettingsGrid.h"
#include "mainwindow/grids/SettingsGridOnFlexGrid.h"
#include "modbusmaster/VarbexInterface.h"
#include "platform/FlexGrid.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"
#include "platform/WindowTwips.h"
#include "reports/fontsize/GridFontSize.h"
#include "transfer/download/DownloadToDevice.h"
#include "transfer/online/ConnectionCommands.h"
#include "transfer/online/LiveWriteToController.h"
#include "transfer/online/OnlineMode.h"
#include "transfer/progress/Porcentaje.h"
#include "transfer/progress/TransferCancel.h"
#include "transfer/progress/TransferRecords.h"
#include "transfer/upload/UploadToPc.h"
#include "values/editing/CellCommit.h"
#include "values/editing/SettingsEditEvents.h"
#include "values/grid/BlockLoad.h"
#include "values/grid/OnlineRefresh.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace
{

// The client area as designed, status bar included, in twips.
constexpr int DesignClientWidth = 6840;
// The window starts at these sizes converted to pixels. The status bar's height counts inside
// them; the menu bar's height is added on top.
constexpr int DesignClientHeight = 6630;

// CreateConnection and CreateTransfers both build their view through this, so the online mode, the
// connection commands and the transfers all point at the same menu actions and status-bar panels.
// It dereferences the menu pointers, so Menus must already exist.
ConnectionView ConnectionViewOf(const MainMenus &menus, const MainStatusBar &statusBar)
{
    return {*menus.MNU_Disconnect,
            *menus.MNU_Download,
            *menus.MNU_Upload,
            *menus.separador4,
            statusBar.PanelCommunication(),
            statusBar.PanelRTU(),
            statusBar.Status(),
            statusBar.PanelTx(),
            statusBar.PanelRx()};
}

// Makes a group box holding a FlexGrid in a vertical layout, both parented under client. The new
// grid comes back through the grid reference, so the caller fills its member pointer in the same
// call.
QGroupBox *GridFrame(QWidget &client, const char *name, const QString &caption, FlexGrid *&grid,
                     const char *gridName)
{
    auto *frame = new QGroupBox(caption, &client);
    frame->setObjectName(QString::fromLatin1(name));
    grid = new FlexGrid(frame);
    grid->setObjectName(QString::fromLatin1(gridName));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(grid);
    // No document is open yet.
    frame->hide();
    return frame;
}

} // namespace

// Steps run in dependency order. CreateClientArea makes the grid pointers; Menus needs
// GridOption.MNU_Grid and the tray's items; every Create step uses objects made before it.
// Form_Load runs last, once every part exists.
QELT_Principal::QELT_Principal(_Varbex &control, MsgbSeam &msgb, Shell &shell, TraySeam &tray,
                               FileDialogSeam &dialogs, MessageBoxSeam &standardBox,
                               const QString &programFolder)
    : Varbex(control), GridOption(msgb), Tray(*this, tray, TrafficMonitor, msgb),
      Help(msgb, shell, programFolder), msgb_(msgb)
{
    setObjectName(QStringLiteral("QELT_Principal"));
    setWindowTitle(ProductName);
    CreateClientArea();
    Menus = std::make_unique<MainMenus>(*menuBar(), GridOption.MNU_Grid, Tray.MNU_Minimize,
                                        Tray.MNU_Minimizetotray);
    // The status bar is laid out for the design width in pixels, the same width the window starts
    // at.
    StatusBar1 = new MainStatusBar(this, TwipsToPixels(DesignClientWidth));
    setStatusBar(StatusBar1);
    resize(TwipsToPixels(DesignClientWidth),
           menuBar()->sizeHint().height() + TwipsToPixels(DesignClientHeight));
    CreateGrids();
    CreateConnection(msgb);
    CreateTransfers(msgb);
    CreateDocumentCommands(msgb, dialogs, standardBox, programFolder);
    CreateEditing(msgb);
    CreatePrinting(programFolder);

    // ToolShutdown is made after SaveAs and gets its raw pointer. Its callback sets unloaded_
    // before emitting ProgramEnds, so a close that follows the unload is accepted in closeEvent
    // without asking again.
    shutdown_ =
        std::make_unique<ToolShutdown>(*Document, Link, msgb, SaveAs.get(), Placement, Tray, Varbex, [this] {
            unloaded_ = true;
            emit ProgramEnds();
        });
    // Menu actions, the control's traffic and the settings grid's key presses are connected only
    // now, after every object they call into exists.
    ConnectMenus();
    connect(&Varbex, &_Varbex::CadenasTXRX, this, &QELT_Principal::Varbex_CadenasTXRX);
    connect(FLX_Settings, &FlexGrid::KeyDown, this, &QELT_Principal::FLX_Settings_KeyDown);
    Form_Load();
}

QELT_Principal::~QELT_Principal() = default;

void QELT_Principal::CreateClientArea()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    Line1 = new QFrame(client);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Frame2 = GridFrame(*client, "Frame2", QStringLiteral(" Configuration "), FLX_Configuration,
                       "FLX_Configuration");
    PicLineHoriz = new QWidget(client);
    PicLineHoriz->setObjectName(QStringLiteral("PicLineHoriz"));
    Frame3 = GridFrame(*client, "Frame3", QStringLiteral(" Settings "), FLX_Settings, "FLX_Settings");
    // MainLayout is handed the line, both frames and the splitter widget; ConfigurationGrid later
    // reads its Resizing state.
    layout_ = std::make_unique<MainLayout>(*client, *Line1, *Frame2, *PicLineHoriz, *Frame3);
}

void QELT_Principal::CreateGrids()
{
    // SettingsView must come first, because OnlineRefresh, BlockLoad, CellCommit and the edit
    // events all reach the settings grid through it. The callbacks below call Document and
    // Printing, which do not exist yet, so none of them may run before CreateDocumentCommands and
    // CreatePrinting have finished.
    SettingsView = std::make_unique<SettingsGridOnFlexGrid>(*FLX_Settings, *FLX_Configuration, Declara);
    Settings = std::make_unique<SettingsGrid>(
        *FLX_Settings, Declara, Link, ModelControl, [this] { return Varbex.FUN_Lost_communication(); },
        [this] { Document->PRO_Title_Modified(); });
    Configuration = std::make_unique<ConfigurationGrid>(
        *FLX_Configuration, *FLX_Settings, Declara, Pointer, [this] { return layout_->Resizing(); },
        StatusBar1->PanelCommunication(),
        [this](std::int16_t Field, bool AfterOpen) { Settings->PRO_Fill_Settings_Grid(Field, AfterOpen); });
    WidthTip = std::make_unique<ColumnWidthTip>(*FLX_Settings, *centralWidget(), Pointer);
    // A font-size change rebuilds the grids only while a document is open, that is, while DocName
    // is not empty. The configuration grid is refilled and then realigned, the settings grid is
    // refilled for the given field with AfterOpen false, and the previews are told.
    FontSize = std::make_unique<GridFontSize>(
        *FLX_Configuration, *SettingsView, *Frame2, *Frame3, StatusBar1->Status(), Declara.CurrentField,
        GridRebuild{[this] { return !Document->Names.DocName.isEmpty(); },
                    [this] {
                        Configuration->PRO_Fill_Configuration_Grid();
                        Configuration->PRO_Apply_Column_Alignment();
                    },
                    [this](std::int16_t Field) { Settings->PRO_Fill_Settings_Grid(Field, false); },
                    [this] { Printing->ApplyFontSize(); }});
}

void QELT_Principal::CreateConnection(MsgbSeam &msgb)
{
    Refresh = std::make_unique<OnlineRefresh>(
        Declara, *SettingsView, ModelControl, [this] { return Varbex.FUN_Lost_communication(); },
        Link.ActiveModbusGroup, SettingsGrid::RowHeightTwips, [this] { Document->PRO_Title_Modified(); });
    const ConnectionView view = ConnectionViewOf(*Menus, *StatusBar1);
    // The online mode's row callback forwards to Refresh, and its disconnect callback goes through
    // Connection. Connection is made just after, because it takes OnlineSession by reference; the
    // callback only reads the pointer when it is called.
    OnlineSession = std::make_unique<OnlineMode>(
        *this, Link, Varbex, *FLX_Configuration, view,
        [this](std::int16_t Row) { Refresh->PRO_Refresh_Online_Values(Row); },
        [&msgb](const QString &Text, std::int16_t Style, const QString &Caption) {
            return msgb.FUN_Show_Msgb(Text, Style, Caption);
        },
        [this] { Connection->MNU_Disconnect_Click(); });
    Connection =
        std::make_unique<ConnectionCommands>(Link, Varbex, *OnlineSession, view, Placement.MonitorPlacement);
}

void QELT_Principal::CreateTransfers(MsgbSeam &msgb)
{
    // Records sends each recorded line to the debug window. Progress and Cancellation are made
    // before the transfers because TransferParts holds them by reference, so the upload and the
    // download share one progress dialog, one cancel handler and one set of records.
    Records = std::make_unique<TransferRecords>(
        Link, [this](const QString &text) { FrmDebugWindow.AddNewest(text); });
    Progress = std::make_unique<Porcentaje>(*this, Varbex, msgb);
    Cancellation = std::make_unique<TransferCancel>(Link, *this, *Progress, StatusBar1->Status(),
                                                    [this] { Connection->MNU_Disconnect_Click(); });
    Loader = std::make_unique<BlockLoad>(Declara, *SettingsView, ModelControl);
    const TransferParts parts{
        *this,     Link,          Declara,  Varbex, *FLX_Configuration, ConnectionViewOf(*Menus, *StatusBar1),
        *Progress, *Cancellation, *Records, msgb};
    // Each uploaded block is loaded through LoadUploadedBlock, which reports unreadable sign
    // columns. Grid refill, title mark, entering online mode and disconnect are handed back to the
    // other parts.
    Upload = std::make_unique<UploadToPc>(parts,
                                          UploadCalls{[this](std::int16_t Row, const ReadRegisters &read) {
                                                          return LoadUploadedBlock(Row, read);
                                                      },
                                                      [this](std::int16_t Field, bool AfterOpen) {
                                                          Settings->PRO_Fill_Settings_Grid(Field, AfterOpen);
                                                      },
                                                      [this] { Document->PRO_Title_Modified(); },
                                                      [this] { OnlineSession->PRO_Enter_Online_Mode(); },
                                                      [this] { Connection->MNU_Disconnect_Click(); }});
    Download = std::make_unique<DownloadToDevice>(parts, ModelControl,
                                                  [this] { OnlineSession->PRO_Enter_Online_Mode(); });
}

// A column whose negative format is not a number keeps its values; the user is told which.
bool QELT_Principal::LoadUploadedBlock(std::int16_t Row, const ReadRegisters &read)
{
    const BlockLoadOutcome outcome = Loader->PRO_Load_Block_From_Registers(Row, read);
    // When every column is readable, no message is shown.
    if (outcome.unreadable.isEmpty())
        return outcome.changed;
    // Each unreadable column is named by the text in row 0 of its field's grid, quoted and joined
    // with commas: columns titled A and B give "A", "B". The message is shown once per block, and
    // changed is returned either way.
    QStringList titles;
    for (const UnreadableSignColumn &column : outcome.unreadable)
        titles << QLatin1Char('"') + Declara.Model.Fields(column.Field).Cells(0, column.Col).Text +
                      QLatin1Char('"');
    msgb_.FUN_Show_Msgb(
        QStringLiteral("Block %1: the negative format of column %2 is not a number, so its values "
                       "were kept as they were.")
            .arg(Row)
            .arg(titles.join(QLatin1String(", "))),
        MsgbStyle::Exclamation, ProductName);
    return outcome.changed;
}

void QELT_Principal::CreateDocumentCommands(MsgbSeam &msgb, FileDialogSeam &dialogs,
                                            MessageBoxSeam &standardBox, const QString &programFolder)
{
    // documentView_ comes first because each document object takes it. DocumentState is then
    // handed to SaveAs, Close and Open, so all three read and mark the same document. Close takes
    // SaveAs for its save prompt, and Open takes Close.
    documentView_ = std::make_unique<PrincipalDocumentView>(*this);
    Document = std::make_unique<DocumentState>(Declara, *documentView_, *StatusBar1);
    SaveAs = std::make_unique<DocumentSaveAs>(Declara, *Document, *documentView_, *StatusBar1, dialogs, msgb,
                                              standardBox);
    Close = std::make_unique<DocumentClose>(Pointer, *Document, *documentView_, msgb, *SaveAs);
    Open = std::make_unique<DocumentOpen>(Link, Pointer, Declara, *Document, *Close, *documentView_,
                                          *StatusBar1, dialogs, msgb, ModelControl, programFolder);
}

void QELT_Principal::CreateEditing(MsgbSeam &msgb)
{
    // ValueWrite gets LiveWriteWaiting by reference, and RefusedWhileWriting reads that flag.
    // CellCommit takes ValueWrite as a raw pointer, so ValueWrite is made first.
    ValueWrite = std::make_unique<LiveWriteToController>(
        Declara, Varbex, ModelControl, *SettingsView, StatusBar1->Status(), Link.Forcing, LiveWriteWaiting);
    Commit = std::make_unique<CellCommit>(
        Declara, *SettingsView, [this] { return Link.Online; }, [this] { Document->PRO_Title_Modified(); },
        [&msgb](const QString &Text, std::int16_t Style, const QString &Caption) {
            return msgb.FUN_Show_Msgb(Text, Style, Caption);
        },
        ValueWrite.get());
    Edits = std::make_unique<SettingsEditEvents>(*SettingsView, Declara, Document->ReadOnlyDoc,
                                                 StatusBar1->Status(), *Commit);
    // The settings grid becomes editable here. Its start, before and after edit signals go to
    // SettingsEditEvents, which commits through Commit.
    FLX_Settings->setEditable(true);
    connect(FLX_Settings, &FlexGrid::StartEdit, Edits.get(), &SettingsEditEvents::FLX_Settings_StartEdit);
    connect(FLX_Settings, &FlexGrid::BeforeEdit, Edits.get(), &SettingsEditEvents::FLX_Settings_BeforeEdit);
    connect(FLX_Settings, &FlexGrid::AfterEdit, Edits.get(), &SettingsEditEvents::FLX_Settings_AfterEdit);
}

void QELT_Principal::CreatePrinting(const QString &programFolder)
{
    // FontSize must exist already: CurrentFontSize is held by reference, so previews read the size
    // in force at each use.
    const PrintView view{Declara.Model,
                         *Menus,
                         GridOption.MNU_Grid,
                         *FLX_Configuration,
                         FontSize->CurrentFontSize,
                         [this] {
                             // The four names refer to the members of Placement.PrintPlacement, so
                             // any change PRO_Get_Dialog_Placement makes to them is kept in the
                             // stored placement as well as returned.
                             auto &[left, top, width, height] = Placement.PrintPlacement;
                             Placement.PRO_Get_Dialog_Placement(1, left, top, width, height);
                             return QRect(left, top, width, height);
                         },
                         [this] {
                             // The path is rebuilt on each call from the current names, so a
                             // rename through Save As is picked up. DocDir "C:/docs/", DocName
                             // "plant" and DocExt "qlt" give "C:/docs/plant.qlt"; no separator is
                             // added after DocDir.
                             const DocumentNames &names = Document->Names;
                             return names.DocDir + names.DocName + QLatin1Char('.') + names.DocExt;
                         }};
    Printing = std::make_unique<PrintCommands>(
        view, PrintDialogs{PageSetupDialog, ExportDialog, ExportBoxes, msgb_}, programFolder);
    FontSizeChoice = std::make_unique<FontSizeCommand>(*FontSize, msgb_);
}

// Open, Close, Download, Upload, Disconnect and Exit pass RefusedWhileWriting first. Save As, page
// setup, printing, font size, port settings, the monitor item and help run even while a write
// waits.
void QELT_Principal::ConnectMenus()
{
    connect(Menus->MNU_Open, &QAction::triggered, this, [this] {
        if (!RefusedWhileWriting())
            Open->MNU_Open_Click();
    });
    connect(Menus->MNU_Close, &QAction::triggered, this, [this] {
        if (!RefusedWhileWriting())
            Close->MNU_Close_Click();
    });
    connect(Menus->MNU_Saveas, &QAction::triggered, this, [this] { SaveAs->MNU_Saveas_Click(); });
    connect(Menus->MNU_PageSetup, &QAction::triggered, this, [this] { Printing->MNU_PageSetup_Click(); });
    connect(Menus->MNU_PrintPage, &QAction::triggered, this, [this] { Printing->PrintPagePreview(); });
    connect(Menus->MNU_PrintAll, &QAction::triggered, this, [this] { Printing->PrintAllPages(); });
    connect(Menus->MNU_FontSize, &QAction::triggered, this, [this] { FontSizeChoice->MNU_FontSize_Click(); });
    connect(Menus->MNU_Download, &QAction::triggered, this, [this] {
        if (!RefusedWhileWriting())
            Download->MNU_Download_Click();
    });
    connect(Menus->MNU_Upload, &QAction::triggered, this, [this] {
        if (!RefusedWhileWriting())
            Upload->MNU_Upload_Click();
    });
    connect(Menus->MNU_Disconnect, &QAction::triggered, this, [this] {
        if (!RefusedWhileWriting())
            Connection->MNU_Disconnect_Click();
    });
    connect(Menus->MNU_Port_Settings, &QAction::triggered, this,
            [this] { Connection->MNU_Port_Settings_Click(); });
    connect(Menus->separador4, &QAction::triggered, this, [this] { Connection->separador4_Click(); });
    connect(&Tray, &WindowTray::MonitorWindowChosen, this,
            [this] { OnlineSession->PRO_Check_Monitor_Now(); });
    connect(Menus->MNU_Exit, &QAction::triggered, this, [this] {
        if (!RefusedWhileWriting())
            shutdown_->MNU_Exit_Click();
    });
    connect(Menus->MNU_HelpIndex, &QAction::triggered, this, [this] { Help.MNU_HelpIndex_Click(); });
    connect(Menus->MNU_OnLine, &QAction::triggered, this, [this] { Help.MNU_OnLine_Click(); });
    connect(Menus->MNU_ContactUs, &QAction::triggered, this, [this] { Help.MNU_ContactUs_Click(); });
    connect(Menus->MNU_About, &QAction::triggered, this, [this] { Help.MNU_About_Click(this); });
}

// While LiveWriteWaiting is set, this shows a wait notice in the status panel and returns true.
// The caller then drops the command rather than queueing it, so the user must choose it again.
bool QELT_Principal::RefusedWhileWriting()
{
    if (!LiveWriteWaiting)
        return false;
    StatusBar1->PanelStatus().setText(QStringLiteral("Wait until the value is written to the controller."));
    return true;
}

// The window in its no-document state. The colour names start at their defaults with the model; the
// debug window is there, hidden, from the start.
void QELT_Principal::Form_Load()
{
    // The window starts offline with the file menus disabled, and CurrentField follows the
    // configuration grid's current row. The monitor timer starts only here, after the online mode
    // exists; the saved font size and print settings load last.
    Link.Online = false;
    PRO_Disable_File_Menus();
    Pointer.MouseTrackOff = true;
    Declara.CurrentField = FLX_Configuration->Row();
    Placement.PRO_Restore_Window_Placement();
    Pointer.RowClickHeld = true;
    OnlineSession->TMR_Verifica_monitor.setEnabled(true);
    FontSize->LoadFontSize();
    Printing->LoadSettingsPrint();
}

void QELT_Principal::PRO_Disable_File_Menus()
{
    ::PRO_Disable_File_Menus(*Menus, *PicLineHoriz, *StatusBar1);
}

void QELT_Principal::PRO_Enable_File_Menus()
{
    ::PRO_Enable_File_Menus(*Menus);
}

void QELT_Principal::Varbex_CadenasTXRX(const QString &TX, const QString &RX)
{
    Records->Varbex_CadenasTXRX(TX, RX);
}

void QELT_Principal::FLX_Settings_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Only the chord FrmDebug recognises shows the debug window. It is also raised, so an already
    // open window comes to the front.
    if (FrmDebug::IsShowChord(key, modifiers)) {
        FrmDebugWindow.show();
        FrmDebugWindow.raise();
    }
}

// Every close request, the close box's, the desktop's and the program's own, asks first. Once the
// unload has run, the window closes without asking again.
void QELT_Principal::closeEvent(QCloseEvent *event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    // A pending live write refuses the close outright, before any save prompt.
    if (RefusedWhileWriting()) {
        event->ignore();
        return;
    }
    // Cancel starts at 0. The window stays open only if Form_QueryUnload sets it to 1; any other
    // value lets it close.
    std::int16_t Cancel = 0;
    shutdown_->Form_QueryUnload(Cancel);
    event->setAccepted(Cancel != 1);
}

void QELT_Principal::changeEvent(QEvent *event)
{
    // The base handler runs first. Only window-state changes, such as minimising, go on to the
    // tray.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Tray.Form_WindowStateChange();
}
