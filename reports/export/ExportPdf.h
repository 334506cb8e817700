#pragma once
#include <QByteArray>

class PagedReport;

// Every page of the report as a PDF document on the paper and margins of its page setup.
QByteArray PdfFileContent(const PagedReport &report);
