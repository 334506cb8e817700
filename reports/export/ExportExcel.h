#pragma once
#include "reports/layout/ReportTable.h"

#include <QByteArray>

// The report's blocks as an Excel 97 workbook (.xls: BIFF8 in a compound file) with one sheet:
// per block a row with its title, a row per heading line, a row of column titles and a row per
// data row, then an empty row. A text that is a decimal number is a number cell, so that the sheet
// computes with it; any other text is a string cell; an empty text leaves its cell empty.
// A report larger than a BIFF8 sheet (65536 rows, 256 columns, 32767 characters a cell) fails.
QByteArray ExcelFileContent(const ReportTable &table);
