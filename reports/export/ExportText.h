#pragma once
#include "reports/layout/ReportTable.h"

#include <QByteArray>

// The report's blocks as plain UTF-8 text: per block its title, its heading lines, then its column
// titles and rows in columns as wide as their widest text, two blanks apart; a blank line between
// blocks.
QByteArray TextFileContent(const ReportTable &table);
