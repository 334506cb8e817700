#pragma once
#include "reports/pagesetup/PageSetupHolder.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

class ExportDialogSeam;
class ExportMessageBoxSeam;
class FlexGrid;
class MainRepQELT;
class Mensaje;
class MsgbSeam;
class PageSetupSeam;
class QAction;
struct MainMenus;
struct ModelRec;

// What the print commands use of the main window.
struct PrintView {
    const ModelRec &Model;
    const MainMenus &menus;
    // "&Show grid  in report": its check mark goes to every preview.
    const QAction &MNU_Grid;
    // The block selected here is the one "Print Pag&e" shows.
    const FlexGrid &FLX_Configuration;
    // The tool's font size in force, CurrentFontSize.
    const double &CurrentFontSize;
    // Where a new preview opens, twips: the previews' own stored placement, or the main window's.
    std::function<QRect()> previewPlacement;
    // The open document's path, DocDir & DocName & "." & DocExt.
    std::function<QString()> documentPath;
};

// The dialogs of page setup and of a preview's export.
struct PrintDialogs {
    PageSetupSeam &pageSetup;
    ExportDialogSeam &exportDialog;
    ExportMessageBoxSeam &exportBoxes;
    // Tells margins that could not be saved.
    MsgbSeam &msgb;
};

// The File menu's printing: "Print Pag&e" previews the block selected in the configuration grid
// (PrintGrid), "P&rint All..." every block (PrintAll), each preview at most once: its item is off
// while it is open, and the "&Print..." submenu too while both are. "Pa&ge Setup..." changes the
// printer and the margins that the previews take from the holder, and rebuilds the open ones. A
// closed preview is released and its item is on again.
class PrintCommands : public QObject
{
public:
    PrintCommands(PrintView view, PrintDialogs dialogs, const QString &programFolder);
    ~PrintCommands() override;

    void LoadSettingsPrint();
    void PrintPagePreview();
    void PrintAllPages();
    void MNU_PageSetup_Click();
    void UnloadReports();
    // The previews that have pages run again at the tool's font size, over a size chosen in their
    // own tool; one that has never run keeps its size.
    void ApplyFontSize();

    QPointer<MainRepQELT> PrintGrid;
    QPointer<MainRepQELT> PrintAll;
    PageSetupHolder PrintSetupReport;

private:
    void OpenPreview(QPointer<MainRepQELT> &preview, QAction &item, const QAction &otherItem, bool OnePage,
                     const QString &caption);
    MainRepQELT *NewPreview(QPointer<MainRepQELT> &preview, QAction &item);
    void Preview_UnloadMe(QPointer<MainRepQELT> &preview, QAction &item);
    QWidget *ProcessingNotice();

    PrintView view_;
    PrintDialogs dialogs_;
    QString programFolder_;
    // The processing notice, made on first use.
    std::unique_ptr<Mensaje> notice_;
};
