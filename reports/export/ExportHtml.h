#pragma once
#include "reports/layout/ReportTable.h"

#include <QByteArray>

// The report's blocks as an HTML page in UTF-8: per block its title, its heading lines and a table
// of its column titles and rows. Every text is escaped, so a cell shows as it reads.
QByteArray HtmlFileContent(const ReportTable &table);
