/*
 * Renders each page of a PagedReport as a 200 dpi grayscale image and writes the pages into one
 * LZW-compressed TIFF with several pages. libtiff is opened on client callbacks that read, write
 * and seek a QBuffer over the returned byte array. Its error handler copies libtiff's last message
 * into the text that ExportFailure is thrown with. PageImage draws one page, WritePage adds it as
 * one TIFF directory, and TiffFileContent runs them in page order before closing the TIFF.
 */
#include "reports/export/ExportTiff.h"

#include "platform/ProductName.h"
#include "reports/export/ExportFailure.h"
#include "reports/layout/PagedReport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <tiffio.h>

namespace
{

// Fine enough for 8-point text, small enough that a page stays a few megabytes while it is drawn.
constexpr int DotsPerInch = 200;

// libtiff writes into memory, so that the file is written in one piece once every page is there.
QBuffer &BufferOf(thandle_t handle)
{
    // The handle is the QBuffer passed to TIFFClientOpenExt, so every callback works on that one
    // buffer.
    return *static_cast<QBuffer *>(handle);
}

tmsize_t ReadBuffer(thandle_t handle, void *data, tmsize_t size)
{
    return BufferOf(handle).read(static_cast<char *>(data), size);
}

tmsize_t WriteBuffer(thandle_t handle, void *data, tmsize_t size)
{
    return BufferOf(handle).write(static_cast<const char *>(data), size);
}

toff_t SeekBuffer(thandle_t handle, toff_t offset, int whence)
{
    QBuffer &buffer = BufferOf(handle);
    // Any whence other than SEEK_CUR or SEEK_END counts from the start of the buffer.
    const qint64 base = whence == SEEK_CUR ? buffer.pos() : whence == SEEK_END ? buffer.size() : 0;
    // A failed seek returns (toff_t)-1, libtiff's value for a seek that failed.
    if (!buffer.seek(base + static_cast<qint64>(offset)))
        return static_cast<toff_t>(-1);
    return static_cast<toff_t>(buffer.pos());
}

// Closing does nothing, so the buffer stays open and content stays valid for TiffFileContent to
// return.
int CloseBuffer(thandle_t)
{
    return 0;
}

toff_t BufferSize(thandle_t handle)
{
    return static_cast<toff_t>(BufferOf(handle).size());
}

// Returning 0 reports that no memory mapping exists, so libtiff reads through ReadBuffer.
int MapNothing(thandle_t, void **, toff_t *)
{
    return 0;
}

void UnmapNothing(thandle_t, void *, toff_t) {}

// Keeps libtiff's last complaint for the "Error!" box instead of printing it.
int KeepError(TIFF *, void *userData, const char *module, const char *format, va_list arguments)
{
    char text[512];
    // vsnprintf cuts a message longer than 511 characters and always ends it with a terminator.
    std::vsnprintf(text, sizeof text, format, arguments);
    *static_cast<QString *>(userData) =
        QString::fromUtf8(module ? module : "TIFF") + QStringLiteral(": ") + QString::fromUtf8(text);
    return 1;
}

// 200 / 0.0254 is 7874.0157, which rounds to 7874 dots per metre, the unit QImage stores.
constexpr int DotsPerMeter = qRound(DotsPerInch / 0.0254);

struct TiffCloser {
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

// The page is drawn on an image of its printable area, as on a printer, then placed within the
// margins on the sheet.
QImage PageImage(const PagedReport &report, int page)
{
    const QPageLayout layout = report.PageLayout();
    const auto blankImage = [](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(DotsPerMeter);
        image.setDotsPerMeterY(DotsPerMeter);
        image.fill(Qt::white);
        return image;
    };
    // paintRectPixels is the area inside the margins and fullRectPixels is the whole sheet, both
    // at 200 dpi; a one-inch left margin places the content 200 pixels in.
    const QRect printable = layout.paintRectPixels(DotsPerInch);
    QImage content = blankImage(printable.size());
    {
        // The painter is scoped so that it has finished before content is copied onto the sheet.
        QPainter painter(&content);
        report.PaintPage(page, painter);
    }
    QImage sheet = blankImage(layout.fullRectPixels(DotsPerInch).size());
    QPainter(&sheet).drawImage(printable.topLeft(), content);
    // Grayscale8 gives one byte a pixel, which matches the 8-bit, single-sample, min-is-black tags
    // that WritePage sets.
    return sheet.convertToFormat(QImage::Format_Grayscale8);
}

void WritePage(TIFF *tiff, const QImage &image, int page, int pageCount, const QString &error)
{
    // Tags belong to the current directory, so each page sets all of them again before its
    // scanlines.
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(image.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(image.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Passing 0 lets libtiff choose the number of rows per strip.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<double>(DotsPerInch));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<double>(DotsPerInch));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    // The page number counts from 0, with the page count as the second value.
    TIFFSetField(tiff, TIFFTAG_PAGENUMBER, page, pageCount);
    TIFFSetField(tiff, TIFFTAG_SOFTWARE, ProductName.toLatin1().constData());
    // Rows are written in order, top down, one scanline for each image row.
    for (int row = 0; row < image.height(); ++row) {
        // libtiff takes the row as writable memory but only reads it.
        if (TIFFWriteScanline(tiff, const_cast<uchar *>(image.constScanLine(row)), static_cast<uint32_t>(row),
                              0) < 0)
            throw ExportFailure(error);
    }
    // TIFFWriteDirectory ends this page, so the next page's tags start a new directory.
    if (!TIFFWriteDirectory(tiff))
        throw ExportFailure(error);
}

} // namespace

QByteArray TiffFileContent(const PagedReport &report)
{
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadWrite);
    // The generic text stays until KeepError overwrites it with libtiff's message. WritePage takes
    // it by reference, so its throws carry the latest message.
    QString error = QStringLiteral("The TIFF image could not be written.");
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   &TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), &KeepError, &error);
    // Declared after options, so it is closed before they are freed, also when a page throws.
    std::unique_ptr<TIFF, TiffCloser> tiff(
        TIFFClientOpenExt("report.tif", "w", &buffer, &ReadBuffer, &WriteBuffer, &SeekBuffer, &CloseBuffer,
                          &BufferSize, &MapNothing, &UnmapNothing, options.get()));
    if (!tiff)
        throw ExportFailure(error);
    const int pageCount = report.PageCount();
    for (int page = 0; page < pageCount; ++page)
        WritePage(tiff.get(), PageImage(report, page), page, pageCount, error);
    // Resetting calls TIFFClose, which writes what is left through WriteBuffer, so content is
    // complete only after this line.
    tiff.reset();
    return content;
}
