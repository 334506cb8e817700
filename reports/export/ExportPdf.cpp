/*
 * Paints each page of a PagedReport through one QPainter onto a QPdfWriter that writes into an
 * in-memory buffer. Any failed step becomes an ExportFailure.
 */
#include "reports/export/ExportPdf.h"

#include "platform/ProductName.h"
#include "reports/export/ExportFailure.h"
#include "reports/layout/PagedReport.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

QByteArray PdfFileContent(const PagedReport &report)
{
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(ProductName);
    if (!pdf.setPageLayout(report.PageLayout()))
        throw ExportFailure(QStringLiteral("The page setup does not fit a PDF page."));
    QPainter painter;
    if (!painter.begin(&pdf))
        throw ExportFailure(QStringLiteral("The PDF document could not be started."));
    for (int page = 0; page < report.PageCount(); ++page) {
        // The writer is already on its first page, so newPage comes only before the later pages.
        // With zero pages the loop is skipped, and begin and end alone make the content.
        if (page > 0 && !pdf.newPage())
            throw ExportFailure(
                QStringLiteral("Page %1 could not be added to the PDF document.").arg(page + 1));
        report.PaintPage(page, painter);
    }
    if (!painter.end())
        throw ExportFailure(QStringLiteral("The PDF document could not be finished."));
    // painter.end finishes the document through the buffer, so content is complete only after it
    // has succeeded.
    return content;
}
