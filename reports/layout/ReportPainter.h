#pragma once

class QPageLayout;
class QPainter;
struct ReportPage;

// Draws one report page on a device that is the printable area of `layout`, as a printer's or a
// PDF writer's within its margins is. Nothing is drawn beyond `clipWidth` twips from the left
// margin, and no text beyond its box's sides less their padding: a text cut there is drawn without
// the characters cut off.
void PaintReportPage(const ReportPage &page, const QPageLayout &layout, int clipWidth, QPainter &painter);
