// A run printed to PDF headless, read back with poppler: the pages, the paper, every text, and
// every word within the margins; and the samples' reports, every text whole and apart from the next.
#include "reports/layout/FontTextMeasurer.h"
#include "reports/preview/ReportRun.h"

#include "model/writing/OldDocumentUpdater.h"
#include "reports/layout/PrintableArea.h"
#include "reports/pagesetup/PageSetupHolder.h"
#include "reports/preview/MainRepQELT.h"
#include "tests/support/ModelHarness.h"
#include "tests/support/ReportSample.h"
#include "tests/support/TemporarySettings.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QString Poppler(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word that pdftotext found, in points from the top left of the sheet.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

QList<Word> Words(const QString &bboxHtml)
{
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(bboxHtml))
        words.append({match.captured(5), match.captured(1).toDouble(), match.captured(2).toDouble(),
                      match.captured(3).toDouble(), match.captured(4).toDouble()});
    return words;
}

// The gap between the first word `first` and the word after it, in points.
double GapAfter(const QList<Word> &words, const QString &first)
{
    for (qsizetype at = 0; at + 1 < words.size(); ++at)
        if (words[at].text == first)
            return words[at + 1].xMin - words[at].xMax;
    ADD_FAILURE() << first.toStdString() << " not found";
    return 0;
}

// The words of each page.
QList<QList<Word>> PageWords(const QString &bboxHtml)
{
    QList<QList<Word>> pages;
    const QStringList parts = bboxHtml.split(QStringLiteral("<page "));
    for (qsizetype part = 1; part < parts.size(); ++part)
        pages.append(Words(parts[part]));
    return pages;
}

void WritePdf(const ReportDocument &document, const QString &file)
{
    QPdfWriter pdf(file);
    pdf.setPageLayout(document.PageLayout());
    QPainter painter(&pdf);
    for (int page = 0; page < document.PageCount(); ++page) {
        if (page > 0)
            pdf.newPage();
        document.PaintPage(page, painter);
    }
}

// Three blocks, the first long enough for a second page, with a list column and a grid.
ModelRec SampleModel()
{
    std::vector<QStringList> rows;
    for (int r = 1; r <= 45; ++r)
        rows.push_back(
            {QStringLiteral("Input %1").arg(r), QStringLiteral("%1.5").arg(r), QStringLiteral("1")});
    FieldRec inputs =
        MakeBlock("Analog Inputs", {{"Name", 2000}, {"Offset", 1200, "RIGHT"}, {"Mode", 1800, "CENTER"}},
                  rows, {"", "", "Yes", "factory set"});
    for (int r = 1; r <= 45; ++r)
        MakeListCell(inputs, r, 3, QString::number(r % 2 + 1), {{1, "Voltage"}, {2, "Current"}});
    return ModelOf({inputs,
                    MakeBlock("Relays", {{"Relay", 1500}, {"Delay", 1000}}, {{"K1", "0:30"}, {"K2", "1:05"}}),
                    MakeBlock("Display", {{"Line", 3000}}, {{"Welcome"}})});
}

TEST(ReportPdf, EveryPageAndTextOfARunReachesThePdf)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(72, 72, 72, 72),
                         QPageLayout::Point);
    const ModelRec Model = SampleModel();
    const ReportDocument document =
        RunReport(Model, ReportRequest{false, 0, BlockReportOptions{8.25, true, false}}, FontTextMeasurer(),
                  RunStamp{FooterRoute("/docs/pump.qelt200"), "12/14/26  9:05"}, a4, 9360);
    ASSERT_GE(document.PageCount(), 2);
    WritePdf(document, file);

    const QString info = Poppler(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(document.PageCount()))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();

    // pdftotext reads any gap between words as one blank; the two blanks after "Page:" and in the
    // date stamp show in the words' places, as gaps twice as wide as a blank.
    const QString text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains("Quorvex"));
    EXPECT_TRUE(text.contains(QStringLiteral("Page: 1 / %1").arg(document.PageCount())))
        << text.toStdString();
    EXPECT_TRUE(text.contains("/docs/pump.qelt200"));
    EXPECT_TRUE(text.contains("12/14/26 9:05"));
    const QList<Word> words =
        Words(Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
    const double blank = GapAfter(words, QStringLiteral("1")); // "1 / 2"
    EXPECT_NEAR(GapAfter(words, QStringLiteral("Page:")), 2 * blank, 0.2);
    EXPECT_NEAR(GapAfter(words, QStringLiteral("12/14/26")), 2 * blank, 0.2);
    // Within the inch margins; poppler's word boxes are a little wider than the glyphs' advances.
    constexpr double Slack = 0.1;
    for (const Word &word : words) {
        EXPECT_GE(word.xMin, 72 - Slack) << word.text.toStdString();
        EXPECT_LE(word.xMax, 595 - 72 + Slack) << word.text.toStdString();
        EXPECT_GE(word.yMin, 72 - Slack) << word.text.toStdString();
        EXPECT_LE(word.yMax, 842 - 72 + Slack) << word.text.toStdString();
    }

    qsizetype at = 0;
    for (const char *title : {"Analog Inputs", "Relays", "Display"}) {
        const qsizetype found = text.indexOf(QLatin1String(title), at);
        EXPECT_GT(found, at) << title << " after the one before it";
        at = found;
    }
    for (const ReportBlockTable &block : document.Table()) {
        for (const QString &heading : block.headings + block.columnTitles)
            EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
        for (const QStringList &row : block.rows)
            for (const QString &cell : row)
                EXPECT_TRUE(text.contains(cell)) << cell.toStdString();
    }
}

// A column that reaches past the right margin: what the page cuts off is not in the PDF's text
// either, and what it shows is.
TEST(ReportPdf, TextCutAtTheMarginIsLeftOutOfThePdfsText)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(72, 72, 72, 72),
                         QPageLayout::Point);
    const ModelRec Model =
        ModelOf({MakeBlock("Wide", {{"Name", 8000}, {"Far", 3000}}, {{"Near", "Farther away"}})});
    WritePdf(RunReport(Model, ReportRequest{false, 0, BlockReportOptions{8.25, false, false}},
                       FontTextMeasurer(), RunStamp{}, a4, PrintableTwips(a4).width()),
             file);
    QStringList texts;
    for (const Word &word :
         Words(Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}))) {
        EXPECT_LE(word.xMax, 595 - 72 + 0.1) << word.text.toStdString();
        texts << word.text;
    }
    EXPECT_TRUE(texts.contains("Near"));
    EXPECT_FALSE(texts.contains("Far")) << "a title wholly beyond the margin";
    EXPECT_FALSE(texts.contains("away"));
    EXPECT_TRUE(texts.filter(QRegularExpression(QStringLiteral("^Fa"))).size() == 1)
        << texts.join(' ').toStdString();
}

// A cell and an edits value far wider than the page, with the template's widths and with measured
// ones: each takes the room that the other column and "Comments:" with its value leave it, and
// everything else stays on the page.
TEST(ReportPdf, ATextWiderThanThePageLeavesTheOtherTextsOnIt)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(72, 72, 72, 72),
                         QPageLayout::Point);
    const QString wide = QStringLiteral("Wide ").repeated(80);
    const ModelRec Model =
        ModelOf({MakeBlock("Long", {{"Name", 2000}, {"Value", 1500}}, {{wide, "Kept"}, {"Short", "Also"}},
                           {"", "", wide, "Remarks"})});
    for (const bool changeLocal : {false, true}) {
        SCOPED_TRACE(changeLocal ? "measured widths" : "template widths");
        WritePdf(RunReport(Model, ReportRequest{false, 0, BlockReportOptions{8.25, false, changeLocal}},
                           FontTextMeasurer(), RunStamp{}, a4, PrintableTwips(a4).width()),
                 file);
        QStringList texts;
        for (const Word &word : Words(Poppler(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-bbox"), file, QStringLiteral("-")}))) {
            EXPECT_LE(word.xMax, 595 - 72 + 0.1) << word.text.toStdString();
            texts << word.text;
        }
        for (const char *text :
             {"Long", "Edits:", "Comments:", "Remarks", "Name", "Value", "Kept", "Short", "Also"})
            EXPECT_TRUE(texts.contains(QLatin1String(text)))
                << text << " in " << texts.join(' ').toStdString();
        EXPECT_GE(texts.count(QStringLiteral("Wide")), 2 * 10) << "both wide texts, as far as they fit";
    }
}

// A text of a page where the PDF shows it: its words and the rectangle they cover, in points.
struct ShownText {
    QString expected;
    QStringList words;
    QRectF extent;
};

// Every text of every page is in the PDF whole, within its box and the width the blocks may take,
// and at least 2 points from the other texts of its line; the PDF holds no other text.
void ExpectTextsWholeAndApart(const ReportDocument &document, int printWidth, const QList<QList<Word>> &pages)
{
    constexpr double Slack = 0.5;
    constexpr double LeastGap = 2;
    const QRectF paint = document.PageLayout().paintRect(QPageLayout::Point);
    const double rightEnd = paint.left() + std::min<double>(printWidth / TwipsPerPoint, paint.width());
    ASSERT_EQ(pages.size(), document.PageCount());
    for (int page = 0; page < document.PageCount(); ++page) {
        QList<Word> unclaimed = pages[page];
        QList<ShownText> shown;
        for (const ReportBox &box : document.Pages()[page].boxes) {
            if (box.text.trimmed().isEmpty())
                continue;
            const QRectF area(paint.topLeft() + QPointF(box.rect.topLeft()) / TwipsPerPoint,
                              QSizeF(box.rect.size()) / TwipsPerPoint);
            ShownText text{box.text.simplified(), {}, {}};
            for (qsizetype at = 0; at < unclaimed.size();) {
                const Word &word = unclaimed[at];
                const QRectF rect(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax));
                if (!area.contains(rect.center())) {
                    ++at;
                    continue;
                }
                text.words << word.text.normalized(QString::NormalizationForm_KC); // "ﬂ" as "fl"
                text.extent = text.extent.isNull() ? rect : text.extent.united(rect);
                unclaimed.removeAt(at);
            }
            const std::string where = "page " + std::to_string(page + 1) + ": " + text.expected.toStdString();
            EXPECT_EQ(text.words.join(QLatin1Char(' ')), text.expected) << where;
            EXPECT_GE(text.extent.left(), area.left() - Slack) << where;
            EXPECT_LE(text.extent.right(), std::min(area.right(), rightEnd) + Slack) << where;
            shown.append(text);
        }
        for (const Word &word : unclaimed)
            ADD_FAILURE() << "page " << page + 1 << ": " << word.text.toStdString()
                          << " is no text of the page";
        for (qsizetype one = 0; one < shown.size(); ++one)
            for (qsizetype other = one + 1; other < shown.size(); ++other) {
                const QRectF &a = shown[one].extent;
                const QRectF &b = shown[other].extent;
                if (a.isNull() || b.isNull() || a.bottom() <= b.top() + Slack ||
                    b.bottom() <= a.top() + Slack)
                    continue; // not on one line
                EXPECT_GE(std::max(a.left() - b.right(), b.left() - a.right()), LeastGap)
                    << "page " << page + 1 << ": " << shown[one].expected.toStdString() << " | "
                    << shown[other].expected.toStdString();
            }
    }
}

// A sample document as File, Open reads it: over its template, an older one converted first.
ModelRec SampleDocumentModel(const QString &templateName, const QString &document, bool older)
{
    ModelHarness harness;
    EXPECT_TRUE(harness.reader.PRO_Leer_INIFIle(SamplePath(templateName)).Fits())
        << templateName.toStdString();
    const QString Ext = QFileInfo(document).suffix();
    QByteArray bytes = FileBytes(SamplePath(document));
    if (older)
        bytes = UpdatedDocumentText(bytes, Ext);
    EXPECT_TRUE(harness.reader.ReadDocumentText(bytes, document).Fits()) << document.toStdString();
    return harness.quorvex.Model;
}

TEST(ReportPdf, EverySamplesAllBlocksReportShowsItsTextsWholeAndApart)
{
    const struct {
        const char *templateName;
        const char *document;
        bool older;
    } samples[] = {
        {"QELT103.CFX", "PUMP1.QELT103", false},
        {"QELT103.CFX", "OLDPLANT.QELT103", true},
        {"QELT200.CFX", "LINE2.QELT200", false},
    };
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(72, 72, 72, 72),
                         QPageLayout::Point);
    const int printWidth = PrintableTwips(a4).width();
    const QTemporaryDir folder;
    for (const auto &sample : samples) {
        const ModelRec Model = SampleDocumentModel(sample.templateName, sample.document, sample.older);
        for (const double size : {7.5, 8.25, 12.0})
            for (const bool grid : {false, true}) {
                SCOPED_TRACE(std::string(sample.document) + " at " + std::to_string(size) +
                             (grid ? " points, grid" : " points"));
                const ReportDocument document = RunReport(
                    Model, ReportRequest{false, 0, BlockReportOptions{size, grid, false}}, FontTextMeasurer(),
                    RunStamp{FooterRoute("/home/op/Plants/LINE2.QELT200"), "3/1/26  9:05"}, a4, printWidth);
                const QString file = folder.filePath(QStringLiteral("report.pdf"));
                WritePdf(document, file);
                ExpectTextsWholeAndApart(
                    document, printWidth,
                    PageWords(Poppler(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), file, QStringLiteral("-")})));
            }
    }
}

// Top and bottom margins as tall as the paper allows, through the page setup into a preview at the
// largest font size: each page still holds its header, its footer, a block's heading and a line, and
// no text is drawn over the footer or below the bottom margin.
TEST(ReportPdf, TallMarginsLeaveRoomForTheFrameABlocksHeadingAndALine)
{
    const TemporarySettings settings;
    for (const char *key : {"PrinttopMargin", "PrintbottonMargin"})
        SettingsStore::SaveSetting(QStringLiteral("Quorvex"), QStringLiteral("Settings"), QLatin1String(key),
                                   QStringLiteral("99999"));
    PageSetupHolder PrintSetupReport;
    PrintSetupReport.LoadSettingsPrint();
    const ModelRec Model = SampleModel();
    MainRepQELT preview(Model, PreviewOwner{});
    PrintSetupReport.ApplyTo(preview);
    preview.OnePage = false;
    preview.HaveGrid = true;
    preview.FontSize = 12;
    preview.Run();
    const ReportDocument &document = preview.Report();
    const int printable = PrintableTwips(document.PageLayout()).height();
    ASSERT_LT(printable, 3 * 1440) << "margins as tall as they may be";

    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    WritePdf(document, file);
    const QString bbox =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    ExpectTextsWholeAndApart(document, static_cast<int>(preview.PrintWidth), PageWords(bbox));
    const QRectF paint = document.PageLayout().paintRect(QPageLayout::Point);
    for (const Word &word : Words(bbox))
        EXPECT_LE(word.yMax, paint.bottom() + 0.5) << word.text.toStdString();
    for (int page = 0; page < document.PageCount(); ++page) {
        const QList<ReportBox> &boxes = document.Pages()[page].boxes;
        // The page's own header and footer come last, five texts.
        for (qsizetype at = 0; at + 5 < boxes.size(); ++at)
            EXPECT_LE(boxes[at].rect.bottom(), printable - PageFooterHeight)
                << "page " << page + 1 << ": " << boxes[at].text.toStdString();
    }
}

} // namespace
