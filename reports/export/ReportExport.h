#pragma once
#include "reports/export/ExportDialogSeam.h"
#include "reports/layout/ReportTable.h"

class ExportMessageBoxSeam;
class PagedReport;

// The report window's Export tool: the user picks a file and one of six formats (a name that ends in
// the extension of one of them is written in that one), an existing file is replaced only after a
// question, and every failure, Cancel too, ends in the "Error!" box. The
// file is written whole or not at all: a failed or declined export leaves the file that was there.
class ReportExport
{
public:
    ReportExport(ExportDialogSeam &dialogs, ExportMessageBoxSeam &boxes, const QString &programFolder);

    // `report` and `table` are the pages and the table content of one complete run of the report.
    void ExportReport(const PagedReport &report, const ReportTable &table);

private:
    ExportDialogSeam &dialogs_;
    ExportMessageBoxSeam &boxes_;
    QString programFolder_;
    // The window's common dialog: it keeps the entry chosen at the previous export.
    ExportDialog OpenFile;
};
