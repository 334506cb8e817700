#pragma once
#include "mainwindow/MainMenus.h"
#include "mainwindow/ReportGridOption.h"
#include "mainwindow/grids/GridPointer.h"
#include "mainwindow/help/HelpCommands.h"
#include "mainwindow/hosting/FrmDebug.h"
#include "mainwindow/hosting/VarbexForModel.h"
#include "mainwindow/hosting/VarbexTrafficMonitor.h"
#include "mainwindow/placement/WindowPlacement.h"
#include "mainwindow/placement/WindowTray.h"
#include "model/records/Declara_Quorvex.h"
#include "reports/export/ExportDialogOnScreen.h"
#include "reports/export/ExportMessageBoxOnScreen.h"
#include "reports/pagesetup/PageSetupOnScreen.h"
#include "transfer/online/ConnectionState.h"

#include <QMainWindow>

#include <memory>

class BlockLoad;
class CellCommit;
class ColumnWidthTip;
class ConfigurationGrid;
class ConnectionCommands;
class DocumentClose;
class DownloadToDevice;
class DocumentOpen;
class DocumentSaveAs;
class DocumentState;
class FileDialogSeam;
class FlexGrid;
class FontSizeCommand;
class GridFontSize;
class MainLayout;
class MainStatusBar;
class MessageBoxSeam;
class LiveWriteToController;
class MsgbSeam;
class OnlineMode;
class OnlineRefresh;
class Porcentaje;
class PrintCommands;
class PrincipalDocumentView;
class QFrame;
class ReadRegisters;
class QGroupBox;
class SettingsEditEvents;
class SettingsGrid;
class SettingsGridOnFlexGrid;
class TransferCancel;
class TransferRecords;
class UploadToPc;
class Shell;
class ToolShutdown;
class TraySeam;
class _Varbex;

// The tool's one main window, for the whole run: the menus, the two frames with the configuration
// and settings grids and the splitter bar between them, the status bar, the model and the hosted
// control. Each part of the tool's work is a class of its own that the window holds and connects,
// handing each the state it shares with others; the window itself only puts them together.
//
// Closing the window asks the close request; the tool ends only in the unload, which emits
// ProgramEnds.
class QELT_Principal : public QMainWindow
{
    Q_OBJECT
public:
    // The control, the message box, the shell, the tray, the file dialogs and the platform's
    // standard box outlive the window.
    QELT_Principal(_Varbex &Varbex, MsgbSeam &msgb, Shell &shell, TraySeam &tray, FileDialogSeam &dialogs,
                   MessageBoxSeam &standardBox, const QString &programFolder);
    ~QELT_Principal() override;

    void PRO_Disable_File_Menus();
    void PRO_Enable_File_Menus();
    // The control's traffic: while a download or an upload runs it is recorded and goes to the debug
    // window.
    void Varbex_CadenasTXRX(const QString &TX, const QString &RX);

    Declara_Quorvex Declara;
    _Varbex &Varbex;
    VarbexForModel ModelControl{Varbex};

    QFrame *Line1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    FlexGrid *FLX_Configuration = nullptr;
    QWidget *PicLineHoriz = nullptr;
    QGroupBox *Frame3 = nullptr;
    FlexGrid *FLX_Settings = nullptr;
    MainStatusBar *StatusBar1 = nullptr;
    FrmDebug FrmDebugWindow;
    GridPointer Pointer;

    VarbexTrafficMonitor TrafficMonitor{Varbex};
    ReportGridOption GridOption;
    WindowPlacement Placement{*this, TrafficMonitor};
    WindowTray Tray;
    HelpCommands Help;
    std::unique_ptr<MainMenus> Menus;

    // The grids' work, the font size and the document commands. The work below the window reaches
    // the settings grid through SettingsView only.
    std::unique_ptr<SettingsGridOnFlexGrid> SettingsView;
    std::unique_ptr<SettingsGrid> Settings;
    std::unique_ptr<ConfigurationGrid> Configuration;
    std::unique_ptr<ColumnWidthTip> WidthTip;
    std::unique_ptr<GridFontSize> FontSize;
    std::unique_ptr<DocumentState> Document;
    std::unique_ptr<DocumentSaveAs> SaveAs;
    std::unique_ptr<DocumentClose> Close;
    std::unique_ptr<DocumentOpen> Open;

    // Online mode and the connection commands, and the connection's state they and the transfers
    // move.
    ConnectionState Link;
    std::unique_ptr<OnlineRefresh> Refresh;
    std::unique_ptr<OnlineMode> OnlineSession;
    std::unique_ptr<ConnectionCommands> Connection;

    // The transfers: their records, the progress dialog and its Cancel, the upload and the download.
    std::unique_ptr<TransferRecords> Records;
    std::unique_ptr<Porcentaje> Progress;
    std::unique_ptr<TransferCancel> Cancellation;
    std::unique_ptr<BlockLoad> Loader;
    std::unique_ptr<UploadToPc> Upload;
    std::unique_ptr<DownloadToDevice> Download;

    // Values edited in the settings grid and committed.
    std::unique_ptr<CellCommit> Commit;
    std::unique_ptr<SettingsEditEvents> Edits;
    // Online, a committed value goes to the controller at once. While a write waits for it, the
    // commands that would take the document or the port from under it are refused.
    std::unique_ptr<LiveWriteToController> ValueWrite;
    bool LiveWriteWaiting = false;

    // The previews with page setup and export, and the font-size command.
    PageSetupOnScreen PageSetupDialog;
    ExportDialogOnScreen ExportDialog;
    ExportMessageBoxOnScreen ExportBoxes;
    std::unique_ptr<PrintCommands> Printing;
    std::unique_ptr<FontSizeCommand> FontSizeChoice;

signals:
    // The unload has run: the program ends now.
    void ProgramEnds();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateClientArea();
    void CreateGrids();
    void CreateConnection(MsgbSeam &msgb);
    void CreateTransfers(MsgbSeam &msgb);
    // True when a value of the document changed.
    bool LoadUploadedBlock(std::int16_t Row, const ReadRegisters &read);
    void CreateDocumentCommands(MsgbSeam &msgb, FileDialogSeam &dialogs, MessageBoxSeam &standardBox,
                                const QString &programFolder);
    void CreateEditing(MsgbSeam &msgb);
    void CreatePrinting(const QString &programFolder);
    void ConnectMenus();
    bool RefusedWhileWriting();
    void Form_Load();
    void FLX_Settings_KeyDown(int key, Qt::KeyboardModifiers modifiers);

    std::unique_ptr<MainLayout> layout_;
    std::unique_ptr<PrincipalDocumentView> documentView_;
    MsgbSeam &msgb_;
    std::unique_ptr<ToolShutdown> shutdown_;
    bool unloaded_ = false;
};
