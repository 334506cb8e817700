#pragma once
#include "reports/layout/BlockLayout.h"
#include "reports/layout/PageFrame.h"
#include "reports/layout/PagedReport.h"
#include "reports/layout/ReportPage.h"
#include "reports/layout/ReportTable.h"

// The pages of one run: its blocks one after the other, each heading kept with its first line,
// with the page header and footer on every page. A run that shows no block has one page with only
// the header and footer.
class ReportDocument : public PagedReport
{
public:
    // Before the first run: no pages.
    ReportDocument() = default;
    // The blocks are drawn no further than `printWidth` twips from the left margin.
    ReportDocument(QList<BlockLayout> blocks, const RunStamp &stamp, const QPageLayout &layout,
                   int printWidth);

    int PageCount() const override { return static_cast<int>(pages_.size()); }
    QPageLayout PageLayout() const override { return layout_; }
    void PaintPage(int index, QPainter &painter) const override;

    const QList<BlockLayout> &Blocks() const { return blocks_; }
    const QList<ReportPage> &Pages() const { return pages_; }
    // The same texts as the pages, block by block.
    ReportTable Table() const;

private:
    QList<BlockLayout> blocks_;
    QList<ReportPage> pages_;
    QPageLayout layout_;
    int printWidth_ = 0;
};
