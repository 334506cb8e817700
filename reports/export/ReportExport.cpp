/*
 * Writes a report to one file in the format picked in a save dialog or implied by the file's
 * extension. ExportReport fills the dialog state it keeps between exports, shows the dialog, and
 * asks before replacing an existing file. It then builds the whole content in memory by entry
 * number and hands it to SaveWholeFile. Thrown failures, Cancel included, become one critical
 * message box. The filter's order sets the entry numbers that EntryOfName derives and
 * ContentByFilterIndex switches on, so the two must change together.
 */
#include "reports/export/ReportExport.h"

#include "model/files/SaveWholeFile.h"
#include "platform/ProductName.h"
#include "reports/export/ExportExcel.h"
#include "reports/export/ExportFailure.h"
#include "reports/export/ExportHtml.h"
#include "reports/export/ExportMessageBoxSeam.h"
#include "reports/export/ExportPdf.h"
#include "reports/export/ExportRtf.h"
#include "reports/export/ExportText.h"
#include "reports/export/ExportTiff.h"

#include <QFileInfo>
#include <optional>

namespace
{

// Description and pattern pairs joined by '|'. A pair's 1-based position is the FilterIndex that
// ContentByFilterIndex switches on, so reordering pairs changes which format an entry writes.
const QString ExportFilter = QStringLiteral("Excel file (*.xls)|*.xls|"
                                            "PDF File(*.pdf)|*.pdf|"
                                            "RTF File(*.rtf)|*.rtf|"
                                            "Text File(*.txt)|*.txt|"
                                            "TIF File(*.tif)|*.tif|"
                                            "HTML File(*.html)|*.html");

// What the classic common dialog reports when the user cancels it.
const QString CancelDescription = QStringLiteral("Cancel was selected.");

// The entry whose pattern the name matches, so that "all.tif" is a TIFF image whatever entry is
// chosen; for a name that matches none, the chosen entry.
int EntryOfName(const QString &f, int FilterIndex)
{
    const QStringList parts = ExportFilter.split(QLatin1Char('|'));
    // Only odd positions hold patterns, and pattern / 2 + 1 is the entry. For example, "all.TIF"
    // matches "*.tif" at position 9, and 9 / 2 + 1 = 5 is TIFF. The first match wins.
    for (qsizetype pattern = 1; pattern < parts.size(); pattern += 2) {
        const QString extension = parts.at(pattern).mid(1); // "*.tif" -> ".tif"
        if (f.endsWith(extension, Qt::CaseInsensitive))
            return static_cast<int>(pattern / 2 + 1);
    }
    // An unmatched name is written in the format of whichever entry the dialog reports, even a
    // name with another extension.
    return FilterIndex;
}

// The file's content in the format of the dialog's entry, none for an entry the list lacks.
std::optional<QByteArray> ContentByFilterIndex(int FilterIndex, const PagedReport &report,
                                               const ReportTable &table)
{
    // The numbers follow the order of ExportFilter; only entries 1 to 6 have a format.
    switch (FilterIndex) {
    case 1:
        return ExcelFileContent(table);
    case 2:
        return PdfFileContent(report);
    case 3:
        return RtfFileContent(table);
    case 4:
        return TextFileContent(table);
    case 5:
        return TiffFileContent(report);
    case 6:
        return HtmlFileContent(table);
    default:
        return std::nullopt;
    }
}

} // namespace

ReportExport::ReportExport(ExportDialogSeam &dialogs, ExportMessageBoxSeam &boxes,
                           const QString &programFolder)
    : dialogs_(dialogs), boxes_(boxes), programFolder_(programFolder)
{
}

void ReportExport::ExportReport(const PagedReport &report, const ReportTable &table)
{
    try {
        OpenFile.FileName.clear();
        OpenFile.DialogTitle = QStringLiteral("Export as...");
        OpenFile.Filter = ExportFilter;
        OpenFile.InitDir = programFolder_;
        // A cancelled dialog is thrown rather than returned, so it ends in the same critical box
        // as a real failure.
        if (!dialogs_.ShowSave(OpenFile))
            throw ExportFailure(CancelDescription);
        const QString f = OpenFile.FileName;
        // Declining the overwrite returns quietly: no box, and the existing file is not touched.
        if (QFileInfo(f).isFile() &&
            !boxes_.AskYesNo(QStringLiteral("File ") + f + QStringLiteral(" exist overwrite it?"),
                             ProductName))
            return;
        // The whole content is built before anything is written, so a builder that throws leaves
        // any existing file as it was.
        const std::optional<QByteArray> content =
            ContentByFilterIndex(EntryOfName(f, OpenFile.FilterIndex), report, table);
        // Reached only when the name matches no pattern and the dialog's index is outside 1 to 6;
        // the export then ends with no message.
        if (!content)
            return;
        // SaveWholeFile reports failure as a non-empty text rather than by throwing; that text is
        // thrown here so it shares the error box.
        const QString error = SaveWholeFile(f, *content);
        if (!error.isEmpty())
            throw ExportFailure(error);
    } catch (const std::exception &failure) {
        // The exception's text is read as UTF-8 and shown after a fixed prefix.
        boxes_.ShowCritical(QStringLiteral("Cannot to export report.\r\nError description:  ") +
                                QString::fromUtf8(failure.what()),
                            QStringLiteral("Error!"));
    }
}
