// A run printed to PDF headless, read back with poppler: the pages, the paper, every text, and
// every word within the margins.
#include "reports/FontTextMeasurer.h"
#include "reports/ReportRun.h"

#include "ReportSample.h"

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

} // namespace
