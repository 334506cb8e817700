#pragma once
#include "model/records/CellRecords.h"
#include "reports/layout/ReportBox.h"

#include <QList>
#include <cstdint>

struct FieldRec;
class TextMeasurer;

// What the preview sets of a block report.
struct BlockReportOptions {
    double FontSize = 0;      // points, of every text
    bool Grid = false;        // light lines around the cells
    bool ChangeLocal = false; // column widths from the measured texts instead of the template's
};

// One block laid out as a report: two heading lines with the block's title and two of its
// configuration values, the boxed column titles under them and one line per data row. Twips: the
// heading and the titles from the block's top, the cells of a line from the line's top.
struct BlockLayout {
    // The heading's labels and fields, under their designed names.
    ReportBox Description, FldDescription, Edits, FldEdits, Comments, Fldcomments;
    QList<ReportBox> columnTitles;
    QList<QList<ReportBox>> lines;
    int headingHeight = 0; // the titles included
    int lineHeight = 0;
    int footerHeight = 0; // an empty band after the table
    // Where the table ends: 15 twips before the first column and the widths of all of them.
    std::int32_t PrintWidth = 0;
};

// Laid out for a page that gives the block `pageWidth` twips from its left margin: a column or the
// edits value wider than its least takes no more of that width than the others leave it.
BlockLayout BuildBlockLayout(const FieldRec &block, const BlockReportOptions &options, int pageWidth,
                             const TextMeasurer &measurer);

// How high a block's heading and its first line are at a font size: what a page keeps together
// where a block starts.
int BlockStartHeight(double fontSize, const TextMeasurer &measurer);

// The width a column wants: the template's, widened where its widest text, the title included, and the
// cells' padding need more; or with ChangeLocal that widest text plus 270 twips, narrower than the
// template's or not. A list column is measured by the items' texts it prints.
std::int32_t ColumnTextWidth(const FieldRec &block, int Column, const BlockReportOptions &options,
                             const TextMeasurer &measurer);

// What a data cell prints: its text; for a list cell the text of the last item whose number is the
// cell's, the cell's whole number when none is, nothing when the cell holds no number.
QString PrintedCellText(ConstCellRec cell);
