/*
 * Lays out a run's blocks onto pages, then serves those pages for drawing and the blocks' texts
 * for table exports. The constructor feeds each block's heading boxes and lines through a
 * PageFiller. The filler keeps a running y within the body band between the header and the footer.
 * Page frames are added only after every block is placed.
 */
#include "reports/layout/ReportDocument.h"

#include "reports/layout/PrintableArea.h"
#include "reports/layout/ReportPainter.h"

namespace
{

// Fills pages from the top of the body down, starting a new page for what does not fit below
// something already on the page.
class PageFiller
{
public:
    PageFiller(QList<ReportPage> &pages, int bodyTop, int bodyBottom)
        : pages_(pages), top_(bodyTop), bottom_(bodyBottom), y_(bodyTop)
    {
        pages_.append(ReportPage());
    }

    // Keeps the next `height` twips together on one page.
    void Keep(int height)
    {
        // A break happens only when something already sits on the page, so a group taller than the
        // body still starts one fresh page instead of breaking again and again. Example: top 735,
        // bottom 14000, y 13800 and height 400 start a new page.
        if (y_ > top_ && y_ + height > bottom_) {
            pages_.append(ReportPage());
            y_ = top_;
        }
    }
    void Place(const ReportBox &box)
    {
        ReportBox placed = box;
        // Box rectangles arrive relative to their block's current row; shifting them by y puts
        // them in page coordinates.
        placed.rect.translate(0, y_);
        pages_.last().boxes.append(placed);
    }
    void Advance(int height) { y_ += height; }

private:
    QList<ReportPage> &pages_;
    int top_;
    int bottom_;
    int y_;
};

QString HeadingLine(const ReportBox &label, const ReportBox &field)
{
    return field.text.isEmpty() ? label.text : label.text + QLatin1Char(' ') + field.text;
}

} // namespace

ReportDocument::ReportDocument(QList<BlockLayout> blocks, const RunStamp &stamp, const QPageLayout &layout,
                               int printWidth)
    : blocks_(std::move(blocks)), layout_(layout), printWidth_(printWidth)
{
    const QSize printable = PrintableTwips(layout);
    PageFiller filler(pages_, PageHeaderHeight, printable.height() - PageFooterHeight);
    for (const BlockLayout &block : blocks_) {
        // The heading stays with its first line, so a heading never ends a page alone; a block
        // with no lines keeps only its heading.
        filler.Keep(block.headingHeight + (block.lines.isEmpty() ? 0 : block.lineHeight));
        for (const ReportBox *box : {&block.Description, &block.FldDescription, &block.Edits, &block.FldEdits,
                                     &block.Comments, &block.Fldcomments})
            filler.Place(*box);
        for (const ReportBox &title : block.columnTitles)
            filler.Place(title);
        filler.Advance(block.headingHeight);
        for (const QList<ReportBox> &line : block.lines) {
            filler.Keep(block.lineHeight);
            for (const ReportBox &cell : line)
                filler.Place(cell);
            filler.Advance(block.lineHeight);
        }
        filler.Advance(block.footerHeight);
    }
    // This is a second pass because each frame needs the total page count, which is known only
    // after filling.
    for (int index = 0; index < pages_.size(); ++index)
        AddPageFrame(pages_[index], index + 1, static_cast<int>(pages_.size()), stamp, printable);
}

void ReportDocument::PaintPage(int index, QPainter &painter) const
{
    PaintReportPage(pages_.at(index), layout_, printWidth_, painter);
}

ReportTable ReportDocument::Table() const
{
    ReportTable table;
    for (const BlockLayout &block : blocks_) {
        ReportBlockTable content;
        content.title = block.FldDescription.text;
        content.headings = {HeadingLine(block.Edits, block.FldEdits),
                            HeadingLine(block.Comments, block.Fldcomments)};
        for (const ReportBox &title : block.columnTitles)
            content.columnTitles.append(title.text);
        for (const QList<ReportBox> &line : block.lines) {
            QStringList row;
            for (const ReportBox &cell : line)
                row.append(cell.text);
            content.rows.append(row);
        }
        table.append(content);
    }
    return table;
}
