#pragma once
#include <QPageLayout>

class QPainter;

// A report laid out in pages: what the preview, the printer and the paged exports (PDF, TIFF) draw.
class PagedReport
{
public:
    virtual ~PagedReport() = default;
    virtual int PageCount() const = 0;
    // Paper size, orientation and margins of the page setup.
    virtual QPageLayout PageLayout() const = 0;
    // Draws page `index` (from 0) on a painter whose device is one page: the painter's window is set
    // here, so any device (screen, printer, PDF, image) gets the same page.
    virtual void PaintPage(int index, QPainter &painter) const = 0;
};
