/*
 * A preview window that runs a report into pages and shows them through QPrintPreviewWidget. Its
 * toolbar drives printing, export, page setup, refresh and font size. Run lays out the report and
 * asks the viewer to update, and the viewer calls PaintPages. While a run or an export is busy,
 * actions and closes are queued with WhenIdle and replayed by RunWaitingActions afterwards.
 */
#include "reports/preview/MainRepQELT.h"

#include "platform/QuorvexSettings.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTwips.h"
#include "reports/fontsize/FontDialog.h"
#include "reports/layout/PrintableArea.h"
#include "reports/preview/ReportRun.h"
#include "reports/preview/SetupToolIcon.h"
#include "runtime/NumberText.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{

constexpr double OneInchInPoints = 72;

} // namespace

MainRepQELT::MainRepQELT(const ModelRec &Model, PreviewOwner owner, QWidget *parent)
    : QWidget(parent, Qt::Window), Model_(Model), owner_(std::move(owner))
{
    setObjectName(QStringLiteral("MainRepQELT"));
    // The margins are one inch until a page setup applies others, and PrintWidth starts as the
    // matching printable width.
    printer_.setPageMargins(QMarginsF(OneInchInPoints, OneInchInPoints, OneInchInPoints, OneInchInPoints),
                            QPageLayout::Point);
    PrintWidth = PrintableTwips(printer_.pageLayout()).width();

    toolbar_ = new QToolBar(this);
    viewer_ = new QPrintPreviewWidget(&printer_, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(viewer_);
    connect(viewer_, &QPrintPreviewWidget::paintRequested, this, &MainRepQELT::PaintPages);
    // A page opens readable, as wide as the window.
    viewer_->fitToWidth();
    SetupToolbar();
}

MainRepQELT::~MainRepQELT() = default;

void MainRepQELT::SetupToolbar()
{
    // The viewer's own tools: no tooltip of theirs names an action of the window.
    toolbar_->addAction(QStringLiteral("&Print..."), this, &MainRepQELT::Print)
        ->setToolTip(QStringLiteral("Print"));
    const struct {
        const char *caption;
        const char *tooltip;
    } tools[] = {
        {"&Setup...", "Page setup"},
        {"&Export...", "Export Report"},
        {"&Refresh", "Refresh Report"},
        {"Font Size...", "Font Size"},
    };
    for (const auto &tool : tools) {
        QAction *action = toolbar_->addAction(QString::fromLatin1(tool.caption));
        action->setToolTip(QString::fromLatin1(tool.tooltip));
        action->setEnabled(true);
    }
    // Index 1 is the Setup action, because Print was added first at index 0.
    toolbar_->actions().at(1)->setIcon(SetupToolIcon());
    toolbar_->addSeparator();
    // Without the checked state of `triggered`, which zoomIn and zoomOut would take as their factor.
    toolbar_->addAction(QStringLiteral("Zoom In"), viewer_, [this] { viewer_->zoomIn(); });
    toolbar_->addAction(QStringLiteral("Zoom Out"), viewer_, [this] { viewer_->zoomOut(); });
    toolbar_->addAction(QStringLiteral("Previous Page"), viewer_,
                        [this] { viewer_->setCurrentPage(viewer_->currentPage() - 1); });
    toolbar_->addAction(QStringLiteral("Next Page"), viewer_,
                        [this] { viewer_->setCurrentPage(viewer_->currentPage() + 1); });
    // Every toolbar action lands here, including Print and the viewer tools; only the four whose
    // tooltips are matched do anything.
    connect(toolbar_, &QToolBar::actionTriggered, this, &MainRepQELT::ActiveReport_ToolbarClick);
}

void MainRepQELT::setVisible(bool visible)
{
    // Only a change from hidden to shown runs the report.
    const bool showing = visible && !isVisible();
    if (showing) {
        // Wide enough for every tool, whatever the placement; measured in the style and font shown.
        ensurePolished();
        setMinimumWidth(toolbar_->sizeHint().width());
    }
    QWidget::setVisible(visible);
    // Once shown, so that a close that arrives during the run closes the window shown.
    if (showing)
        Run();
}

void MainRepQELT::Run()
{
    // A Run requested during another run or an export is queued and replayed when that work ends,
    // instead of nesting.
    if (busy_) {
        WhenIdle([this] { Run(); });
        return;
    }
    busy_ = true;
    setCursor(Qt::WaitCursor);
    // Painted at once rather than by yielding, so nothing else runs halfway through the run.
    QWidget *notice = owner_.processingNotice ? owner_.processingNotice() : nullptr;
    if (notice) {
        notice->show();
        notice->repaint();
    }

    // The stamp is taken once per run, so every page shows the same path and time.
    const RunStamp stamp{FooterRoute(owner_.documentPath ? owner_.documentPath() : QString()),
                         DateStamp(QDateTime::currentDateTime(), QLocale())};
    const ReportRequest request{OnePage, Opcion, BlockReportOptions{FontSize, HaveGrid, ChangeLocal}};
    report_ =
        RunReport(Model_, request, measurer_, stamp, printer_.pageLayout(), static_cast<int>(PrintWidth));
    viewer_->updatePreview();

    unsetCursor();
    if (notice)
        notice->close();
    // A font change sets ChangeLocal, and it is cleared after the run that used it, so it reaches
    // only one request.
    ChangeLocal = false;
    busy_ = false;
    emit Finish();
    // Queued actions run only after busy_ is cleared, so each one acts at once instead of queuing
    // itself again.
    RunWaitingActions();
}

void MainRepQELT::PaintPages(QPrinter *printer) const
{
    // Before the first run there are no pages, and no painter is opened on the printer.
    if (report_.PageCount() == 0)
        return;
    QPainter painter(printer);
    for (int page = 0; page < report_.PageCount(); ++page) {
        // newPage goes only between pages; calling it before the first page would add a blank one.
        if (page > 0)
            printer->newPage();
        report_.PaintPage(page, painter);
    }
}

void MainRepQELT::ActiveReport_ToolbarClick(QAction *Tool)
{
    const QString tool = Tool->toolTip().toUpper();
    if (tool == QLatin1String("PAGE SETUP")) {
        WhenIdle([this] { emit ConfigurePage(); });
    } else if (tool == QLatin1String("EXPORT REPORT")) {
        WhenIdle([this] { ExportReport(); });
    } else if (tool == QLatin1String("REFRESH REPORT")) {
        WhenIdle([this] { emit Refresh(); });
    } else if (tool == QLatin1String("FONT SIZE")) {
        // At most one font dialog exists at a time; it is created on first use and connected once.
        if (!FontSizeDialog) {
            FontSizeDialog = new FontDialog(this);
            connect(FontSizeDialog, &FontDialog::ChangeFont, this, &MainRepQELT::FontSizeDialog_ChangeFont);
        }
        FontSizeDialog->Guardar = false;
        FontSizeDialog->show();
    }
}

void MainRepQELT::FontSizeDialog_ChangeFont(double Size)
{
    FontSize = Size;
    // Released once its OK has ended.
    FontSizeDialog->deleteLater();
    FontSizeDialog = nullptr;
    ChangeLocal = true;
    Run();
}

void MainRepQELT::ExportReport()
{
    // The pages are complete when the export starts.
    Run();
    if (!owner_.exportReport)
        return;
    // busy_ is held during the export, so actions arriving meanwhile are queued until it returns.
    busy_ = true;
    owner_.exportReport(report_, report_.Table());
    busy_ = false;
    RunWaitingActions();
}

void MainRepQELT::Print()
{
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Laid out again for the paper chosen.
    Run();
    // print draws through paintRequested, so the pages printed are those of report_ from the run
    // just made.
    viewer_->print();
}

void MainRepQELT::WhenIdle(std::function<void()> action)
{
    if (busy_)
        waiting_.append(std::move(action));
    else
        action();
}

void MainRepQELT::RunWaitingActions()
{
    // The list is taken out before running, so actions queued by these actions wait for the next
    // idle point.
    const QList<std::function<void()>> actions = std::exchange(waiting_, {});
    for (const auto &action : actions)
        action();
}

void MainRepQELT::closeEvent(QCloseEvent *event)
{
    if (busy_) {
        // A close during busy work is refused and retried once idle, so the window never closes
        // under a running report.
        event->ignore();
        WhenIdle([this] { close(); });
        return;
    }
    SaveConfig();
    QWidget::closeEvent(event);
    emit UnloadMe();
}

void MainRepQELT::SaveConfig()
{
    using namespace QuorvexSettings;
    // Position and size are stored in twips, with the outer frame included.
    const QRect placement = OuterGeometryTwips(*this);
    const std::pair<const QString &, int> values[] = {{Top, placement.y()},
                                                      {Left, placement.x()},
                                                      {Width, placement.width()},
                                                      {Height, placement.height()}};
    for (const auto &[key, twips] : values)
        SettingsStore::SaveSetting(Application, PrintDialog, key, PlainNumberText(static_cast<float>(twips)));
}
