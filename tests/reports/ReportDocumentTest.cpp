// The pages of a run: which blocks it shows, how they flow over the pages, the page header and
// footer, and the table content that goes with the pages.
#include "reports/preview/ReportRun.h"

#include "tests/support/ReportSample.h"

#include <QPageSize>
#include <gtest/gtest.h>

namespace
{

const FakeTextMeasurer measurer;
const RunStamp stamp{QStringLiteral("/DOCS/PUMP.QELT200"), QStringLiteral("12/14/26  9:05")};

// A4 within one inch on every side: 13960 twips high, so the body runs from 735 to 13600.
QPageLayout A4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(72, 72, 72, 72),
                       QPageLayout::Point);
}

ReportDocument RunA4(const ModelRec &Model, bool OnePage, std::int32_t Opcion)
{
    return RunReport(Model, ReportRequest{OnePage, Opcion, BlockReportOptions{10, false, false}}, measurer,
                     stamp, A4(), 9026);
}

FieldRec BlockOfRows(const QString &Desc, int rows)
{
    std::vector<QStringList> texts;
    for (int r = 1; r <= rows; ++r)
        texts.push_back({QStringLiteral("%1-%2").arg(Desc).arg(r)});
    return MakeBlock(Desc, {{"Value", 1000}}, texts);
}

QStringList Texts(const ReportPage &page)
{
    QStringList texts;
    for (const ReportBox &box : page.boxes)
        texts.append(box.text);
    return texts;
}

TEST(ReportRun, ABlockNumberTheModelDoesNotHoldShowsNothing)
{
    const ModelRec three = ModelOf({BlockOfRows("A", 1), BlockOfRows("B", 1), BlockOfRows("C", 1)});
    const struct {
        bool OnePage;
        std::int32_t Opcion;
        QList<int> blocks;
    } cases[] = {
        {true, 2, {2}},  {true, 3, {3}},  {true, 0, {}},         {true, 4, {}},         {true, -1, {}},
        {true, 100, {}}, {true, 101, {}}, {false, 0, {1, 2, 3}}, {false, 7, {1, 2, 3}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BlocksOfRun(three, c.OnePage, c.Opcion), c.blocks) << c.OnePage << " " << c.Opcion;
    const ModelRec closed; // no document: no blocks at all
    EXPECT_EQ(BlocksOfRun(closed, true, 1), QList<int>());
    EXPECT_EQ(BlocksOfRun(closed, false, 0), QList<int>());

    // A stale block number gives one page with only its header and footer.
    const ReportDocument stale = RunA4(three, true, 4);
    ASSERT_EQ(stale.PageCount(), 1);
    EXPECT_EQ(Texts(stale.Pages()[0]),
              (QStringList{"Quorvex", "Page:  1 / ", "1", "/DOCS/PUMP.QELT200", "12/14/26  9:05"}));
    EXPECT_TRUE(stale.Table().isEmpty());
}

TEST(ReportRun, BlocksFlowOverNumberedPagesWithinTheBody)
{
    // 41 lines fit under the first heading, 44 on a page of lines alone.
    const ModelRec Model = ModelOf({BlockOfRows("A", 100), BlockOfRows("B", 2)});
    const ReportDocument document = RunA4(Model, false, 0);
    ASSERT_EQ(document.PageCount(), 3);

    QStringList lines;
    for (int index = 0; index < 3; ++index) {
        const ReportPage &page = document.Pages()[index];
        // The blocks' texts, then the header's three and the footer's two.
        const qsizetype frame = page.boxes.size() - 5;
        EXPECT_EQ(Texts(page).mid(frame),
                  (QStringList{"Quorvex", QStringLiteral("Page:  %1 / ").arg(index + 1), "3",
                               "/DOCS/PUMP.QELT200", "12/14/26  9:05"}));
        EXPECT_EQ(page.boxes.last().rect.bottom() + 1, 13600 + 283);
        EXPECT_EQ(page.lines, (QList<QLine>{{0, 283, 9020, 283}, {0, 13600, 9020, 13600}}));
        int onPage = 0;
        for (const ReportBox &box : page.boxes.mid(0, frame)) {
            EXPECT_GE(box.rect.top(), 735) << box.text.toStdString();
            EXPECT_LE(box.rect.bottom() + 1, 13600) << box.text.toStdString();
            if (box.text.contains(u'-')) {
                lines.append(box.text);
                ++onPage;
            }
        }
        EXPECT_EQ(onPage, (QList<int>{41, 44, 17})[index]);
    }
    QStringList expected;
    for (int r = 1; r <= 100; ++r)
        expected.append(QStringLiteral("A-%1").arg(r));
    expected << "B-1"
             << "B-2";
    EXPECT_EQ(lines, expected);
}

TEST(ReportRun, AHeadingStaysWithItsFirstLine)
{
    // Block A's lines and the empty band after them leave 170 twips of the first page: too little
    // for block B's heading and first line.
    const ModelRec Model = ModelOf({BlockOfRows("A", 37), BlockOfRows("B", 1)});
    const ReportDocument document = RunA4(Model, false, 0);
    ASSERT_EQ(document.PageCount(), 2);
    EXPECT_FALSE(Texts(document.Pages()[0]).contains("B"));
    const QList<ReportBox> &second = document.Pages()[1].boxes;
    EXPECT_EQ(second[1].text, "B"); // FldDescription
    EXPECT_EQ(second[1].rect.top(), 735 + 10);
}

TEST(ReportRun, TheTableHoldsThePrintedTextsBlockByBlock)
{
    FieldRec listBlock = MakeBlock("Outputs", {{"Name", 1000}, {"Mode", 800}},
                                   {{"Out 1", "2"}, {"Out 2", "9"}}, {"x", "y", "Yes", "spare"});
    MakeListCell(listBlock, 1, 2, "2", {{2, "Pulse"}});
    MakeListCell(listBlock, 2, 2, "9", {{2, "Pulse"}});
    const ModelRec Model = ModelOf({BlockOfRows("A", 1), listBlock});

    const ReportTable table = RunA4(Model, false, 0).Table();
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0].title, "A");
    EXPECT_EQ(table[0].headings, (QStringList{"Edits:", "Comments:"}));
    EXPECT_EQ(table[1].title, "Outputs");
    EXPECT_EQ(table[1].headings, (QStringList{"Edits: Yes", "Comments: spare"}));
    EXPECT_EQ(table[1].columnTitles, (QStringList{"Name", "Mode"}));
    EXPECT_EQ(table[1].rows, (QList<QStringList>{{"Out 1", "Pulse"}, {"Out 2", "9"}}))
        << "a value no item has prints as its number, in every export";

    const ReportTable one = RunA4(Model, true, 2).Table();
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].title, "Outputs");
}

} // namespace
