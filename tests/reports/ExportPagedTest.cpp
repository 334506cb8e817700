// The paged exports read back by independent readers: the PDF by poppler's tools, the TIFF by
// libtiff.
#include "tests/support/ExportSample.h"

#include "reports/export/ExportPdf.h"
#include "reports/export/ExportTiff.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <tiffio.h>

namespace
{

double Points(double millimetres)
{
    // 72 points and 25.4 millimetres to the inch, so 10 mm is about 28.35 points.
    return millimetres * 72 / 25.4;
}

// The left edge, in points, of the first word of the PDF that reads `word`.
double WordLeft(const QString &pdf, const QString &word)
{
    // With -bbox, pdftotext writes every word with its box; "-" sends the listing to standard
    // output.
    const QString boxes =
        ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression box(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>") + word +
                                 QStringLiteral("</word>"));
    // The first match wins, so the left edge is that of the first word that reads `word`.
    const QRegularExpressionMatch found = box.match(boxes);
    EXPECT_TRUE(found.hasMatch()) << word.toStdString();
    // With no match the capture is empty and reads as 0, after the expectation above has already
    // failed.
    return found.captured(1).toDouble();
}

TEST(PdfExport, EveryPageOnThePaperAndWithinTheMarginsOfThePageSetup)
{
    const struct {
        QPageLayout layout;
        const char *pageSize;
    } cases[] = {
        {A4WithMargins(), "595 x 842 pts (A4)"},
        {QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter),
         "792 x 612 pts (letter)"},
    };
    QTemporaryDir folder;
    for (const auto &c : cases) {
        // Each case writes the same path, replacing the previous case's file.
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        WriteFile(pdf, PdfFileContent(SamplePages(SamplePageTexts, c.layout)));

        const QString info = ToolOutput(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") +
                                                     QRegularExpression::escape(QLatin1String(c.pageSize)))))
            << info.toStdString();
        // pdftotext ends every page with a form feed.
        const QStringList pages =
            ToolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
        // Three pages, each ending in a form feed, leave a fourth piece after the last one.
        ASSERT_EQ(pages.size(), 4);
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(pages.at(page).trimmed(), SamplePageTexts.at(page));
        // Drawn at the left edge of the printable area: at the left margin of the sheet.
        const double margin = Points(c.layout.margins(QPageLayout::Millimeter).left());
        // Within 3 points of the sheet's left margin.
        EXPECT_NEAR(WordLeft(pdf, QStringLiteral("Alpha")), margin, 3);
    }
}

// Deleter for the unique_ptr below, so that the TIFF is closed on every way out of the test, a
// failed ASSERT included.
struct TiffCloser {
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

// The grey values of the current directory's 8-bit image, row after row.
std::vector<uint8_t> Pixels(TIFF *tiff, uint32_t width, uint32_t height)
{
    // Widened to size_t before multiplying, so that width times height cannot overflow 32 bits.
    std::vector<uint8_t> pixels(size_t{width} * height);
    for (uint32_t row = 0; row < height; ++row)
        EXPECT_EQ(TIFFReadScanline(tiff, pixels.data() + size_t{width} * row, row, 0), 1);
    return pixels;
}

TEST(TiffExport, OnePageADirectoryOfTheWholeSheetWithThePageWithinTheMargins)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.tif"));
    const QPageLayout layout = A4WithMargins();
    WriteFile(path, TiffFileContent(SamplePages(SamplePageTexts, layout)));

    const std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(path.toLocal8Bit().constData(), "r"));
    ASSERT_TRUE(tiff);
    EXPECT_EQ(TIFFNumberOfDirectories(tiff.get()), 3);
    // At 200 dots per inch, the whole sheet and the printable area in pixels, so an inch is 200
    // pixels.
    const QRect sheet = layout.fullRectPixels(200);
    const QRect printable = layout.paintRectPixels(200);
    const int inch = 200;
    for (uint16_t page = 0; page < 3; ++page) {
        // Directories are counted from 0, one per page.
        ASSERT_TRUE(TIFFSetDirectory(tiff.get(), page));
        uint32_t width = 0, height = 0;
        uint16_t bits = 0, number = 0, count = 0;
        TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
        TIFFGetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
        // The page number tag holds two values: the page, counted from 0, and the number of pages.
        TIFFGetField(tiff.get(), TIFFTAG_PAGENUMBER, &number, &count);
        EXPECT_EQ(width, static_cast<uint32_t>(sheet.width()));
        EXPECT_EQ(height, static_cast<uint32_t>(sheet.height()));
        EXPECT_EQ(bits, 8);
        EXPECT_EQ(number, page);
        EXPECT_EQ(count, 3);
        // The inch square starts at the margins' corner: black inside, white in the margins and beside it.
        const std::vector<uint8_t> pixels = Pixels(tiff.get(), width, height);
        const auto grey = [&](int x, int y) { return pixels.at(size_t{width} * y + x); };
        const QPoint corner = printable.topLeft();
        // The centre of the square, then 5 pixels left of the corner, 5 above it and 5 past the
        // square's right edge.
        EXPECT_EQ(grey(corner.x() + inch / 2, corner.y() + inch / 2), 0) << page;
        EXPECT_EQ(grey(corner.x() - 5, corner.y() + inch / 2), 255) << page;
        EXPECT_EQ(grey(corner.x() + inch / 2, corner.y() - 5), 255) << page;
        EXPECT_EQ(grey(corner.x() + inch + 5, corner.y() + inch / 2), 255) << page;
    }
}

} // namespace
