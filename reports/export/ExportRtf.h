#pragma once
#include "reports/layout/ReportTable.h"

#include <QByteArray>

// The report's blocks as an RTF document: per block its title in bold, its heading lines and a
// table of its column titles (bold) and rows. "\", "{" and "}" are escaped; a character beyond
// ASCII is written as \uN with its Windows-1252 byte, or "?", for readers without Unicode.
QByteArray RtfFileContent(const ReportTable &table);
