// The report window offscreen: its tools, its runs and the viewer's pages, its own font size, its
// placement, and what waits while a run or an export is under way.
#include "reports/preview/MainRepQELT.h"

#include "platform/WindowTwips.h"
#include "reports/fontsize/FontDialog.h"
#include "tests/support/ReportSample.h"
#include "tests/support/TemporarySettings.h"

#include <QGraphicsView>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

// Three blocks; the first runs over a page.
ModelRec PreviewModel()
{
    // Sixty rows make the first block long. Its first column, 5000 wide, is the width that later
    // checks expect when widths come from the template.
    std::vector<QStringList> rows;
    for (int r = 1; r <= 60; ++r)
        rows.push_back({QStringLiteral("Input %1").arg(r), QString::number(r)});
    return ModelOf({MakeBlock("Inputs", {{"Name", 5000}, {"Value", 4000, "RIGHT"}}, rows),
                    MakeBlock("Relays", {{"Relay", 1500}}, {{"K1"}, {"K2"}}),
                    MakeBlock("Display", {{"Line", 3000}}, {{"Welcome"}})});
}

// The preview gets three callbacks: a document path, the notice widget, and the export. The notice
// and export callbacks run their one-shot hooks and log to events.
class MainRepQELTTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(settings.IsValid()); }

    // Positions count the toolbar's actions. The window's five tools come first, and position 6 is
    // one of the viewer's.
    QAction *Tool(int position) { return Toolbar().actions().at(position); }
    QToolBar &Toolbar() { return *preview.findChild<QToolBar *>(); }
    void Click(int position) { QTest::mouseClick(Toolbar().widgetForAction(Tool(position)), Qt::LeftButton); }
    int ViewerPages() { return preview.findChild<QPrintPreviewWidget *>()->pageCount(); }
    QStringList Titles()
    {
        QStringList titles;
        for (const ReportBlockTable &block : preview.Report().Table())
            titles << block.title;
        return titles;
    }

    TemporarySettings settings;
    const ModelRec Model = PreviewModel();
    // What happened, in order.
    QStringList events;
    std::function<void()> onNotice;
    std::function<void()> onExport;
    QWidget notice;
    MainRepQELT preview{Model, PreviewOwner{[] { return QStringLiteral("/docs/pump.qelt200"); },
                                            [this] {
                                                // std::exchange empties the hook before calling it,
                                                // so a second request for the notice made from
                                                // inside the hook does not run it again.
                                                if (onNotice)
                                                    std::exchange(onNotice, nullptr)();
                                                return &notice;
                                            },
                                            [this](const PagedReport &pages, const ReportTable &table) {
                                                events << QStringLiteral("export %1 pages, %2 blocks")
                                                              .arg(pages.PageCount())
                                                              .arg(table.size());
                                                // The export is logged before and after the hook, so
                                                // anything the hook starts can be placed against the
                                                // export's end.
                                                if (onExport)
                                                    std::exchange(onExport, nullptr)();
                                                events << QStringLiteral("export ended");
                                            }}};

    // Appends the given name to events on each emission; auto lets any of the window's signals be
    // passed.
    void Log(auto signal, const char *name)
    {
        QObject::connect(&preview, signal, [this, name] { events << QLatin1String(name); });
    }
};

TEST_F(MainRepQELTTest, ToolsInOrderWithTheirTooltipsAfterTheViewersOwn)
{
    const QList<QAction *> tools = Toolbar().actions();
    ASSERT_GE(tools.size(), 5);
    const std::pair<const char *, const char *> expected[] = {
        {"&Print...", "Print"},         {"&Setup...", "Page setup"},   {"&Export...", "Export Report"},
        {"&Refresh", "Refresh Report"}, {"Font Size...", "Font Size"},
    };
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(tools[position]->text(), expected[position].first) << position;
        EXPECT_EQ(tools[position]->toolTip(), expected[position].second) << position;
        EXPECT_TRUE(tools[position]->isEnabled()) << position;
    }
    // Only the Setup tool is checked for an icon.
    EXPECT_FALSE(tools[1]->icon().isNull());
}

TEST_F(MainRepQELTTest, ShowingRunsTheReportOnceAndTheViewerShowsItsPages)
{
    QSignalSpy finish(&preview, &MainRepQELT::Finish);
    bool noticeWhilePainting = false;
    // Notes whether the notice is on screen at the moment the viewer asks for its pages to be
    // painted.
    QObject::connect(preview.findChild<QPrintPreviewWidget *>(), &QPrintPreviewWidget::paintRequested,
                     [&] { noticeWhilePainting = notice.isVisible(); });
    // With OnePage off, every block of the model is shown.
    preview.OnePage = false;
    preview.show();
    EXPECT_EQ(finish.size(), 1);
    EXPECT_TRUE(noticeWhilePainting);
    EXPECT_EQ(Titles(), (QStringList{"Inputs", "Relays", "Display"}));
    EXPECT_GE(preview.Report().PageCount(), 2);
    EXPECT_EQ(ViewerPages(), preview.Report().PageCount());
    EXPECT_FALSE(notice.isVisible()) << "the notice goes with the run's end";

    preview.show(); // shown already: no run
    EXPECT_EQ(finish.size(), 1);

    // One block, then a number that the model no longer holds: one empty page, no block.
    for (const auto &[Opcion, titles] : {std::pair{2, QStringList{"Relays"}}, {9, QStringList{}}}) {
        // With OnePage on, Opcion picks a single block: 2 gives "Relays". 9 is past the three
        // blocks, so no block is shown, yet the viewer still shows one page.
        preview.OnePage = true;
        preview.Opcion = Opcion;
        preview.Run();
        EXPECT_EQ(Titles(), titles) << Opcion;
        EXPECT_EQ(ViewerPages(), 1) << Opcion;
    }
}

TEST_F(MainRepQELTTest, ToolsRaiseTheirEventsAndExportExportsAFreshRun)
{
    preview.Opcion = 2;
    preview.show();
    Log(&MainRepQELT::ConfigurePage, "page setup");
    Log(&MainRepQELT::Refresh, "refresh");
    Log(&MainRepQELT::Finish, "finish");
    // Positions 1, 3 and 2 are Setup, Refresh and Export. The expected list shows that the export
    // makes its own run, logging "finish", before the export callback gets the pages.
    Click(1);
    Click(3);
    Click(2);
    Click(6); // a viewer's tool: no action of the window
    const int pages = preview.Report().PageCount();
    EXPECT_EQ(events, (QStringList{"page setup", "refresh", "finish",
                                   QStringLiteral("export %1 pages, 1 blocks").arg(pages), "export ended"}));
}

// The window's own font size: not stored, and the widths measured from the texts for the one run
// that it starts.
TEST_F(MainRepQELTTest, OwnFontSizeRunsOnceWithMeasuredWidths)
{
    // Stored as "1" so the end of the test can show that the window's own size leaves the store
    // alone.
    SettingsStore::SaveSetting("Quorvex", "Settings", "FontSize", "1");
    preview.OnePage = true;
    preview.Opcion = 1;
    preview.show();
    QSignalSpy finish(&preview, &MainRepQELT::Finish);
    // Position 4 is the Font Size tool. It opens a FontDialog as a child of the window with
    // Guardar off.
    Click(4);
    auto *dialog = preview.findChild<FontDialog *>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->Guardar);
    auto &list = *dialog->findChild<QListWidget *>(QStringLiteral("List1"));
    // Row 6 is the largest size, 12 points.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(6)).center());
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);

    EXPECT_EQ(finish.size(), 1);
    EXPECT_EQ(preview.FontSize, 12);
    // With the widths measured from the texts at 12 points, the first column comes out narrower
    // than its template width of 5000.
    const BlockReportOptions measured{12, false, true};
    const FieldRec &inputs = Model.Fields(1);
    const QList<ReportBox> &titles = preview.Report().Blocks()[0].columnTitles;
    EXPECT_EQ(titles[0].rect.width(), ColumnTextWidth(inputs, 1, measured, FontTextMeasurer()));
    EXPECT_EQ(titles[1].rect.width(), ColumnTextWidth(inputs, 2, measured, FontTextMeasurer()));
    EXPECT_LT(titles[0].rect.width(), 5000);
    EXPECT_EQ(titles[0].fontSize, 12);
    EXPECT_EQ(SettingsStore::GetSetting("Quorvex", "Settings", "FontSize"), "1");
    // Running the deferred deletions is what lets the released dialog leave the window's children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(preview.findChild<FontDialog *>(), nullptr) << "the dialog is released";

    // The next run takes the template's widths again, at the size chosen.
    preview.Run();
    // A plain run goes back to the template width of 5000 but keeps the 12 points chosen.
    EXPECT_EQ(preview.Report().Blocks()[0].columnTitles[0].rect.width(), 5000);
    EXPECT_EQ(preview.Report().Blocks()[0].columnTitles[0].fontSize, 12);
}

TEST_F(MainRepQELTTest, ClosingSavesThePlacementAndRaisesUnloadMe)
{
    QSignalSpy unload(&preview, &MainRepQELT::UnloadMe);
    preview.setGeometry(120, 90, 700, 500);
    preview.show();
    // Read while the window is shown; closing stores these twips under the PrintDialog section.
    const QRect placement = OuterGeometryTwips(preview);
    preview.close();
    EXPECT_EQ(unload.size(), 1);
    const std::pair<const char *, int> stored[] = {{"Top", placement.y()},
                                                   {"Left", placement.x()},
                                                   {"Width", placement.width()},
                                                   {"Height", placement.height()}};
    for (const auto &[key, twips] : stored)
        EXPECT_EQ(SettingsStore::GetSetting("Quorvex", "PrintDialog", key), QString::number(twips)) << key;
}

// Whatever arrives while a run or an export is under way (here from the notice that a run shows,
// and from the export) runs after it, in the order it came.
TEST_F(MainRepQELTTest, WhatArrivesDuringARunOrAnExportWaitsForItsEnd)
{
    Log(&MainRepQELT::Refresh, "refresh");
    Log(&MainRepQELT::Finish, "finish");
    Log(&MainRepQELT::UnloadMe, "unload");
    // This hook runs inside the first run, when that run asks for the notice. Refresh, Export,
    // close and Run all arrive while the run is under way.
    onNotice = [this] {
        events << QStringLiteral("run started");
        Click(3);
        Click(2);
        preview.close();
        preview.Run();
    };
    // This Run arrives while the export is under way.
    onExport = [this] { preview.Run(); };
    preview.Opcion = 2;
    preview.show();
    const int pages = preview.Report().PageCount();
    // The expected order: the first run's finish comes before any of the clicks acts. The run
    // asked for during the export finishes only after "export ended". The close's UnloadMe comes
    // before the last run.
    EXPECT_EQ(events, (QStringList{"run started", "finish", "refresh", "finish",
                                   QStringLiteral("export %1 pages, 1 blocks").arg(pages), "export ended",
                                   "finish", "unload", "finish"}));
    // The close that was held back still takes effect, so the window ends hidden.
    EXPECT_FALSE(preview.isVisible());
}

// Share of a grab that is not white: a page shown with its texts and lines has some, a plain white
// one none.
double InkOf(const QImage &grab)
{
    // Grayscale values under 128 count as ink.
    const QImage gray = grab.convertToFormat(QImage::Format_Grayscale8);
    qsizetype ink = 0;
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x)
            ink += gray.constScanLine(y)[x] < 128 ? 1 : 0;
    // Ink as a share of all pixels, from 0 to 1.
    return static_cast<double>(ink) / (static_cast<double>(gray.width()) * gray.height());
}

// The preview as it opens at the size of the main window's design: every tool in view, the page
// as wide as the window; then zoom, scrolling and paging never leave the page plain white.
TEST_F(MainRepQELTTest, ThePageStaysInViewThroughZoomScrollingAndPaging)
{
    preview.OnePage = false;
    // The design size is given in twips, 6840 by 6630, and converted to pixels.
    preview.resize(TwipsToPixels(6840), TwipsToPixels(6630));
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    for (QAction *tool : Toolbar().actions()) {
        if (!tool->isSeparator()) {
            EXPECT_TRUE(Toolbar().widgetForAction(tool)->isVisible()) << tool->text().toStdString();
        }
    }
    auto &viewer = *preview.findChild<QPrintPreviewWidget *>();
    EXPECT_EQ(viewer.zoomMode(), QPrintPreviewWidget::FitToWidth);

    QGraphicsView &view = *viewer.findChild<QGraphicsView *>();
    // Finds a tool by its text. When none matches it records a failure and returns null.
    const auto toolNamed = [this](const char *text) {
        for (QAction *tool : Toolbar().actions())
            if (tool->text() == QLatin1String(text))
                return tool;
        ADD_FAILURE() << text << " is no tool";
        return static_cast<QAction *>(nullptr);
    };
    // The steps build on each other: each one starts from the zoom, scroll and page that the one
    // before left.
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"as it opens", [] {}},
        {"Zoom In", [&] { toolNamed("Zoom In")->trigger(); }},
        {"Zoom In again", [&] { toolNamed("Zoom In")->trigger(); }},
        {"Zoom Out", [&] { toolNamed("Zoom Out")->trigger(); }},
        {"Page Down", [&] { QTest::keyClick(&view, Qt::Key_PageDown); }},
        {"Home", [&] { QTest::keyClick(&view, Qt::Key_Home); }},
        {"Next Page", [&] { toolNamed("Next Page")->trigger(); }},
        {"Page Up", [&] { QTest::keyClick(&view, Qt::Key_PageUp); }},
        {"Refresh", [this] { preview.Run(); }},
    };
    for (const auto &[what, step] : steps) {
        step();
        // Processing events lets the viewer repaint before the grab.
        QCoreApplication::processEvents();
        // More than 0.2% dark pixels means the page is not plain white.
        EXPECT_GT(InkOf(view.viewport()->grab().toImage()), 0.002) << what;
    }
}

} // namespace
