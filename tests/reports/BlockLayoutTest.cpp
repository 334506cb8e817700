// One block laid out as a report, measured by a measurer of known widths: at 10 points a character
// is 100 twips wide and a field 290 twips high (a 200-twip line and room).
#include "reports/layout/BlockLayout.h"

#include "tests/support/ReportSample.h"

#include <gtest/gtest.h>
#include <limits>
#include <numeric>

namespace
{

const FakeTextMeasurer measurer;

// Wider than any block of these tests needs.
constexpr int WidePage = 100000;

BlockLayout Layout(const FieldRec &block, bool changeLocal = false, bool grid = false,
                   int pageWidth = WidePage)
{
    return BuildBlockLayout(block, BlockReportOptions{10, grid, changeLocal}, pageWidth, measurer);
}

QList<QRect> Rects(const QList<ReportBox> &boxes)
{
    QList<QRect> rects;
    for (const ReportBox &box : boxes)
        rects.append(box.rect);
    return rects;
}

TEST(BlockLayout, HeadingPrintsTheTitleAndConfigurationValuesThreeAndFour)
{
    const struct {
        QStringList configValues;
        const char *edits;
        const char *comments;
    } cases[] = {
        {{"a", "b", "Yes", "none"}, "Yes", "none"},
        {{"a", "b"}, "", ""}, // two values only
        {{}, "", ""},         // none at all
    };
    for (const auto &c : cases) {
        const BlockLayout layout = Layout(MakeBlock("Channel Setup", {}, {}, c.configValues));
        EXPECT_EQ(layout.FldDescription.text, "Channel Setup");
        EXPECT_EQ(layout.FldEdits.text, c.edits);
        EXPECT_EQ(layout.Fldcomments.text, c.comments);
    }

    // The labels are as wide as their captions and 50 twips; the fields follow them.
    const BlockLayout layout = Layout(MakeBlock("Channel Setup", {}, {}));
    const std::pair<const ReportBox &, QRect> boxes[] = {
        {layout.Description, QRect(15, 10, 1250, 250)}, {layout.FldDescription, QRect(1265, 10, 20370, 250)},
        {layout.Edits, QRect(15, 240, 650, 250)},       {layout.FldEdits, QRect(665, 240, 1000, 250)},
        {layout.Comments, QRect(1665, 240, 950, 250)},  {layout.Fldcomments, QRect(2615, 240, 20370, 250)},
    };
    for (const auto &[box, rect] : boxes) {
        EXPECT_EQ(box.rect, rect) << box.text.toStdString();
        EXPECT_EQ(box.fontSize, 10);
    }
    EXPECT_EQ(layout.Description.text, "Description:");
    EXPECT_EQ(layout.Edits.text, "Edits:");
    EXPECT_EQ(layout.Comments.text, "Comments:");
}

// The design's sizes are the least: a longer edits value pushes "Comments:" along, and a font
// whose line is higher than the design's heading lines makes them higher and further apart.
TEST(BlockLayout, HeadingMakesRoomForItsValuesAndItsFont)
{
    const BlockLayout wide = Layout(MakeBlock("B", {}, {}, {"", "", "Stored offline", "c"}));
    EXPECT_EQ(wide.FldEdits.rect, QRect(665, 240, 1450, 250));
    EXPECT_EQ(wide.Comments.rect.left(), 2115);

    const BlockLayout high = BuildBlockLayout(MakeBlock("B", {{"a", 100}}, {}),
                                              BlockReportOptions{20, false, false}, WidePage, measurer);
    EXPECT_EQ(high.FldDescription.rect.top(), 10);
    for (const ReportBox *box : {&high.Description, &high.FldDescription, &high.Edits, &high.Fldcomments})
        EXPECT_EQ(box->rect.height(), 400) << box->text.toStdString();
    EXPECT_EQ(high.Edits.rect.top(), 410);
    EXPECT_EQ(high.columnTitles[0].rect.top(), 810 + 150);
}

TEST(BlockLayout, ColumnsTakeTheTemplateWidthsOrTheirWidestTextWithChangeLocal)
{
    FieldRec block = MakeBlock("B", {{"Name", 1000}, {"State", 500}, {"Unit", 400}},
                               {{"  ab  ", "1", "mA"}, {"abcdef", "2", ""}});
    MakeListCell(block, 1, 2, "1", {{1, "Off"}});
    MakeListCell(block, 2, 2, "2", {{2, "Running hot"}});

    // The template's width at least; wider where the widest text (a list's item text) and 60 twips
    // of padding on each side need more.
    const BlockLayout templateWidths = Layout(block);
    EXPECT_EQ(Rects(templateWidths.columnTitles),
              (QList<QRect>{{15, 640, 1000, 290}, {1015, 640, 1220, 290}, {2235, 640, 520, 290}}));
    EXPECT_EQ(templateWidths.PrintWidth, 2755);
    for (const ReportBox &title : templateWidths.columnTitles)
        EXPECT_EQ(title.padding, 60);
    EXPECT_EQ(templateWidths.lines[0][1].padding, 60);

    // The widest trimmed text or title and 270, narrower than the template's or not; a list column
    // is measured by the items' texts it prints.
    const BlockLayout measured = Layout(block, true);
    EXPECT_EQ(Rects(measured.columnTitles),
              (QList<QRect>{{15, 640, 870, 290}, {885, 640, 1370, 290}, {2255, 640, 670, 290}}));
    EXPECT_EQ(measured.PrintWidth, 15 + 870 + 1370 + 670);
    // The lines share the titles' edges.
    for (const QList<ReportBox> &line : measured.lines)
        EXPECT_EQ(Rects(line), (QList<QRect>{{15, 0, 870, 290}, {885, 0, 1370, 290}, {2255, 0, 670, 290}}));
    EXPECT_EQ(measured.lineHeight, 290);
    EXPECT_EQ(measured.headingHeight, 945);
}

TEST(BlockLayout, AlignmentWordsInAnyCaseAndOthersAlignLeft)
{
    const FieldRec block = MakeBlock(
        "B",
        {{"a", 100, "left"}, {"b", 100, "Center"}, {"c", 100, "RIGHT"}, {"d", 100, "RIGTH"}, {"e", 100, ""}},
        {{"1", "2", "3", "4", "5"}});
    const Qt::Alignment expected[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignLeft,
                                      Qt::AlignLeft};
    const BlockLayout layout = Layout(block);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(layout.lines[0][c].alignment, expected[c] | Qt::AlignVCenter) << c;
        EXPECT_EQ(layout.columnTitles[c].alignment, Qt::AlignHCenter | Qt::AlignVCenter) << c;
    }
}

TEST(BlockLayout, TitlesAreBoxedAndTheGridDrawsDottedLinesAroundTheCells)
{
    const FieldRec block = MakeBlock("B", {{"a", 100}, {"b", 100}, {"c", 100}}, {{"1", "2", "3"}});
    for (bool grid : {false, true}) {
        SCOPED_TRACE(grid);
        const BlockLayout layout = Layout(block, false, grid);
        for (int c = 0; c < 3; ++c) {
            const bool last = c == 2;
            const ReportBox &title = layout.columnTitles[c];
            EXPECT_EQ(title.background, QColor(192, 192, 192));
            EXPECT_EQ(title.left, EdgeLine::Solid);
            EXPECT_EQ(title.top, EdgeLine::Solid);
            EXPECT_EQ(title.bottom, EdgeLine::Solid);
            EXPECT_EQ(title.right, last ? EdgeLine::Solid : EdgeLine::None);

            const ReportBox &cell = layout.lines[0][c];
            const EdgeLine gridLine = grid ? EdgeLine::Dotted : EdgeLine::None;
            EXPECT_FALSE(cell.background.isValid());
            EXPECT_EQ(cell.left, gridLine);
            EXPECT_EQ(cell.top, EdgeLine::None);
            EXPECT_EQ(cell.bottom, gridLine);
            EXPECT_EQ(cell.right, last ? gridLine : EdgeLine::None);
        }
    }
}

TEST(BlockLayout, AListCellPrintsTheTextOfItsItemOrItsNumber)
{
    const struct {
        const char *text;
        std::vector<MessageItem> items;
        const char *printed;
    } cases[] = {
        {"3", {{1, "One"}, {3, "Three"}}, "Three"},
        {"3", {{3, "First"}, {3, "Second"}}, "Second"}, // the last of one number
        {"3", {{1, "One"}}, "3"},                       // no item has it: its number, as the grid shows it
        {"3.0", {{3, "Three"}}, "Three"},
        {" 3.0 ", {{1, "One"}}, "3"},
        {"-7", {}, "-7"},
        {"", {{0, "Zero"}}, ""},
        {"  ", {{0, "Zero"}}, ""},
        {"abc", {{0, "Zero"}}, ""},
    };
    for (const auto &c : cases) {
        FieldRec block = MakeBlock("B", {{"List", 100}, {"Plain", 100}}, {{"", " 7 "}});
        MakeListCell(block, 1, 1, c.text, c.items);
        const BlockLayout layout = Layout(block);
        EXPECT_EQ(layout.lines[0][0].text, c.printed) << c.text;
        EXPECT_EQ(layout.lines[0][1].text, " 7 ") << "a plain cell prints its text as it is";
    }
}

TEST(BlockLayout, OneLinePerDataRowAndNoneWithoutRows)
{
    const FieldRec rows = MakeBlock("B", {{"a", 100}, {"b", 100}}, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
    const BlockLayout layout = Layout(rows);
    ASSERT_EQ(layout.lines.size(), 3);
    EXPECT_EQ(layout.lines[2][0].text, "5");
    EXPECT_EQ(layout.lines[2][1].text, "6");

    const BlockLayout empty = Layout(MakeBlock("B", {{"a", 100}}, {}));
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_EQ(empty.columnTitles.size(), 1);
}

TEST(BlockLayout, ABlockWithoutColumnsHasTheDefaultLineHeight)
{
    const BlockLayout layout = Layout(MakeBlock("B", {}, {{}, {}}));
    EXPECT_EQ(layout.lineHeight, 290);
    EXPECT_EQ(layout.lines.size(), 2);
    EXPECT_TRUE(layout.lines[0].isEmpty());
    EXPECT_EQ(layout.PrintWidth, 15);
}

// A measured width far beyond 32-bit twips is cut to them; on a page as wide as they go, two such
// columns share it and the table ends within it.
TEST(BlockLayout, HugeMeasuredWidthsStayWithin32BitTwips)
{
    class Huge : public FakeTextMeasurer
    {
        double TextWidth(const QString &text, double pointSize) const override
        {
            return text == "wide" ? 1e12 : FakeTextMeasurer::TextWidth(text, pointSize);
        }
    } huge;
    const FieldRec block =
        MakeBlock("B", {{"a", 100}, {"b", 100}}, {{"wide", "wide"}}, {"", "", "wide", "wide"});
    constexpr int Max = std::numeric_limits<std::int32_t>::max();
    const BlockLayout layout = BuildBlockLayout(block, BlockReportOptions{10, true, true}, Max, huge);
    EXPECT_EQ(layout.columnTitles[0].rect.width(), 100 + (Max - 15 - 200) / 2);
    EXPECT_EQ(layout.columnTitles[1].rect.width(), 100 + (Max - 15 - 200) / 2);
    EXPECT_EQ(layout.PrintWidth, Max);
    EXPECT_LE(layout.Comments.rect.left(), Max - layout.Comments.rect.width());
    EXPECT_EQ(ColumnTextWidth(block, 1, BlockReportOptions{10, false, true}, huge), Max);
}

// On a page 5000 twips wide after the table's left, a column wider than its least (the template's
// width, or with ChangeLocal its text's where that is narrower) takes only the room the others
// leave it: each other column keeps its least, and what is left goes first to the column that wants
// the least of it. Template widths that overrun the page stay as they are.
TEST(BlockLayout, AWidenedColumnTakesNoMoreThanTheRoomThePageLeavesIt)
{
    constexpr int Page = 5015;
    const QString forty(40, QLatin1Char('m')); // 4000 twips, 4120 with the padding
    const struct {
        const char *what;
        std::vector<ColumnMaking> columns;
        QStringList texts;
        bool changeLocal;
        QList<int> widths;
    } cases[] = {
        {"all fit as they want", {{"a", 1000}, {"b", 1000}}, {QString(20, 'm'), "y"}, false, {2120, 1000}},
        {"the room the other leaves", {{"a", 1000}, {"b", 1000}}, {forty, "y"}, false, {4000, 1000}},
        {"the other one widened, kept whole",
         {{"a", 1000}, {"b", 1000}},
         {forty, QString(13, 'm')},
         false,
         {3580, 1420}},
        {"the last one widened", {{"a", 1000}, {"b", 1000}}, {"y", forty}, false, {1000, 4000}},
        {"both wider than half the room", {{"a", 1000}, {"b", 1000}}, {forty, forty}, false, {2500, 2500}},
        {"the template's widths past the page",
         {{"a", 3000}, {"b", 3000}},
         {forty, "y"},
         false,
         {3000, 3000}},
        {"measured, down to the narrower of text and template",
         {{"a", 1000}, {"b", 2000}},
         {forty + forty, "y"},
         true,
         {4630, 370}},
    };
    for (const auto &c : cases) {
        const BlockLayout layout = Layout(MakeBlock("B", c.columns, {c.texts}), c.changeLocal, false, Page);
        QList<int> widths;
        for (const ReportBox &title : layout.columnTitles)
            widths.append(title.rect.width());
        EXPECT_EQ(widths, c.widths) << c.what;
        EXPECT_EQ(layout.PrintWidth, 15 + std::accumulate(widths.begin(), widths.end(), 0)) << c.what;
        for (qsizetype at = 0; at < widths.size(); ++at)
            EXPECT_EQ(layout.lines[0][at].rect, layout.columnTitles[at].rect.translated(0, -640)) << c.what;
    }
}

// "Comments:" and its value follow the edits value on the page: a long edits value leaves them the
// room they need, or shares it with a long comment; the design's 1000 twips stay the least.
TEST(BlockLayout, AWideEditsValueLeavesCommentsOnThePage)
{
    constexpr int Page = 5015; // "Edits:" ends at 665, "Comments:" takes 950: 3400 for the two values
    const QString eighty(80, QLatin1Char('m'));
    const struct {
        const char *what;
        QString edits, comments;
        int page;
        int editsWidth;
    } cases[] = {
        {"a short comment whole", eighty, "none", Page, 2950},
        {"two long values sharing what is left", eighty, eighty, Page, 2200},
        {"a short edits value as designed", "Yes", eighty, Page, 1000},
        {"never below the design's width", eighty, "", 2000, 1000},
    };
    for (const auto &c : cases) {
        const BlockLayout layout =
            Layout(MakeBlock("B", {}, {}, {"", "", c.edits, c.comments}), false, false, c.page);
        EXPECT_EQ(layout.FldEdits.rect, QRect(665, 240, c.editsWidth, 250)) << c.what;
        EXPECT_EQ(layout.Comments.rect, QRect(665 + c.editsWidth, 240, 950, 250)) << c.what;
        EXPECT_EQ(layout.Fldcomments.rect.left(), 665 + c.editsWidth + 950) << c.what;
    }
}

} // namespace
