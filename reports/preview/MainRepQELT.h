#pragma once
#include "reports/layout/FontTextMeasurer.h"
#include "reports/layout/ReportDocument.h"

#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include <cstdint>
#include <functional>

class FontDialog;
class QAction;
class QPrintPreviewWidget;
class QToolBar;
struct ModelRec;

// What a preview asks of its owner.
struct PreviewOwner {
    // The open document's path, DocDir & DocName & "." & DocExt, for the page footer.
    std::function<QString()> documentPath;
    // The tool's processing notice, shown while a run lays its pages out; none when not given.
    std::function<QWidget *()> processingNotice;
    // The "Export Report" tool (ReportExport::ExportReport): saves the pages and the table of the
    // run that has just ended.
    std::function<void(const PagedReport &pages, const ReportTable &table)> exportReport;
};

// The report window: the pages of one block (OnePage, block Opcion) or of all blocks in a viewer,
// with its tools "&Setup...", "&Export...", "&Refresh" and "Font Size..." after the viewer's own.
// Showing it runs the report, as do refresh, page setup, a font size and an export. A run never
// yields to the event loop; a close, a refresh, an export or a run asked for while a run or an
// export is under way waits until it ends.
class MainRepQELT : public QWidget
{
    Q_OBJECT
public:
    MainRepQELT(const ModelRec &Model, PreviewOwner owner, QWidget *parent = nullptr);
    ~MainRepQELT() override;

    // Set by the owner before it shows the window or runs it again.
    bool OnePage = true;
    std::int32_t Opcion = 0;
    bool HaveGrid = false;
    double FontSize = 8.25;
    // The width the blocks may take, twips: at first the paper's less the side margins.
    double PrintWidth = 0;

    // Paper, orientation and margins (at first 1440 twips each); page setup changes them.
    QPrinter &Printer() { return printer_; }
    // Lays the report out anew and shows its pages, then raises Finish.
    void Run();
    // The pages and texts of the last run; no pages before the first.
    const ReportDocument &Report() const { return report_; }
    // Stores the window's outer placement, twips, as the previews' placement.
    void SaveConfig();
    // Showing the window runs the report.
    void setVisible(bool visible) override;

signals:
    // The window is closing; the owner releases it with deleteLater.
    void UnloadMe();
    void ConfigurePage();
    void Refresh();
    void Finish();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void SetupToolbar();
    void ActiveReport_ToolbarClick(QAction *Tool);
    void FontSizeDialog_ChangeFont(double Size);
    void ExportReport();
    void Print();
    void PaintPages(QPrinter *printer) const;
    // Runs the action now, or once the run or export under way has ended.
    void WhenIdle(std::function<void()> action);
    void RunWaitingActions();

    const ModelRec &Model_;
    PreviewOwner owner_;
    FontTextMeasurer measurer_;
    QPrinter printer_{QPrinter::HighResolution};
    QToolBar *toolbar_ = nullptr;
    QPrintPreviewWidget *viewer_ = nullptr;
    ReportDocument report_;
    // Column widths from the measured texts, for the one run that the window's own font size starts.
    bool ChangeLocal = false;
    QPointer<FontDialog> FontSizeDialog;
    bool busy_ = false;
    QList<std::function<void()>> waiting_;
};
