#pragma once
#include "reports/layout/ReportTable.h"

// Per column of a block, the length in characters of its widest text among the column titles and
// the rows; a row longer than the others adds its columns.
QList<qsizetype> ExportColumnWidths(const ReportBlockTable &block);
