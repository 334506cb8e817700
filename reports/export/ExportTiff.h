#pragma once
#include <QByteArray>

class PagedReport;

// Every page of the report as an image, one page per TIFF directory: the whole sheet of paper,
// margins included, in 8-bit grey.
QByteArray TiffFileContent(const PagedReport &report);
