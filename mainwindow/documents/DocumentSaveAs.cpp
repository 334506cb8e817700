/*
 * Runs File, Save As. The save dialog offers only the document's extension, and the window is
 * disabled while the saving text shows. Save copies the settings grid's column widths into the
 * shown block, splits the chosen name, refuses an existing DEFAULT file and then writes the model.
 * The names and title change only once the writer reports no error. Any failure sets SaveFailed,
 * enables the window again and returns Failed, while a success waits a second before the window
 * comes back.
 */
#include "mainwindow/documents/DocumentSaveAs.h"

#include "mainwindow/MainStatusBar.h"
#include "mainwindow/documents/DocumentState.h"
#include "mainwindow/documents/DocumentView.h"
#include "mainwindow/documents/FileDialogSeam.h"
#include "model/files/CaseInsensitivePath.h"
#include "model/records/Declara_Quorvex.h"
#include "model/scanning/Blanks.h"
#include "model/writing/DocumentWriter.h"
#include "platform/MessageBoxSeam.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"
#include "platform/YieldWait.h"
#include "runtime/WholeNumber.h"

#include <QLabel>
#include <algorithm>

namespace
{

// The saving text stays in view a moment after the file is written.
constexpr int SavedPauseMs = 1000;

} // namespace

DocumentSaveAs::DocumentSaveAs(Declara_Quorvex &Declara, DocumentState &document, DocumentView &view,
                               MainStatusBar &statusBar, FileDialogSeam &dialogs, MsgbSeam &msgb,
                               MessageBoxSeam &standardBox)
    : Declara_(Declara), document_(document), view_(view), statusBar_(statusBar), dialogs_(dialogs),
      msgb_(msgb), standardBox_(standardBox)
{
}

SaveAsResult DocumentSaveAs::MNU_Saveas_Click()
{
    const QString &DocExt = document_.Names.DocExt;
    CommonDialog CommonDialog1;
    CommonDialog1.DialogTitle = QStringLiteral("Save as");
    // With DocExt QELT103 the filter reads "QELT103 Configuration (*.QELT103)|*.QELT103|", a
    // description and a pattern separated by bars.
    CommonDialog1.Filter = DocExt + QLatin1String(" Configuration (*.") + DocExt + QLatin1String(")|*.") +
                           DocExt + QLatin1Char('|');
    CommonDialog1.DefaultExt = DocExt;
    // A cancelled dialog or a name of blanks only writes nothing and changes no state, not even
    // the status text.
    if (!dialogs_.ShowSave(CommonDialog1) || TrimBlanks(CommonDialog1.FileName).isEmpty())
        return SaveAsResult::Cancelled;
    // The part after the last "/", so "C:/cfg/pump.QELT103" shows as "pump.QELT103"; a name
    // without "/" shows whole.
    const QString shortName = CommonDialog1.FileName.section(QLatin1Char('/'), -1);
    statusBar_.PanelStatus().setText(QLatin1String("Saving file ") + shortName + QLatin1String(" ..."));
    view_.SetEnabled(false);
    SaveAsResult result;
    try {
        // An exception thrown while saving is reported like a writer error, through Failure.
        result = Save(CommonDialog1.FileName);
    } catch (const std::exception &error) {
        return Failure(QString::fromStdString(error.what()));
    }
    // Both refusal paths have already enabled the window again, so only a successful save goes on
    // to the pause.
    if (result != SaveAsResult::Saved)
        return result;
    YieldFor(SavedPauseMs);
    view_.SetEnabled(true);
    statusBar_.PanelStatus().clear();
    return SaveAsResult::Saved;
}

SaveAsResult DocumentSaveAs::Save(const QString &FileName)
{
    TakeColumnWidths();
    // A name without an extension gets the current DocExt, so "C:/cfg/pump" is written as
    // "C:/cfg/pump.QELT103".
    const SavedFile saved = NamesOfSavedFile(FileName, document_.Names.DocExt);
    if (RefusedAsDefault(saved))
        return SaveAsResult::Failed;
    const QString error = FUN_Write_Configuration_File(Declara_.Model, saved.path, document_.SaveFailed);
    if (!error.isEmpty())
        return Failure(error);
    document_.Names = saved.names;
    document_.PRO_Title_Saved();
    return SaveAsResult::Saved;
}

// Only the block shown gets the widths of the settings grid's columns; the others keep theirs.
void DocumentSaveAs::TakeColumnWidths()
{
    FieldRec &block = Declara_.Model.Fields(Declara_.CurrentField);
    const QList<int> widths = view_.SettingsColumnWidths();
    // The count is capped by both the block's columns and the grid's widths, so grid columns
    // beyond the block are ignored. Cells are numbered from 1 in row 0, while the width list
    // starts at 0.
    const qsizetype columns = std::min<qsizetype>(block.Cols, widths.size());
    for (qsizetype c = 1; c <= columns; ++c)
        block.Cells(0, c).Width = ToInt16(widths.at(c - 1));
}

// A DEFAULT name shows the read-only mark, and a file of that name already there is not replaced.
bool DocumentSaveAs::RefusedAsDefault(const SavedFile &saved)
{
    // DocName is upper-cased only when the name had an extension, so toUpper also catches
    // "default" without one.
    if (saved.names.DocName.toUpper() != QLatin1String("DEFAULT")) {
        statusBar_.PanelFileType().clear();
        return false;
    }
    statusBar_.PanelFileType().setText(QStringLiteral("READ ONLY"));
    const QString target = saved.names.DocDir + saved.names.DocName + QLatin1Char('.') + saved.names.DocExt;
    // A DEFAULT name whose file is not there yet, in any letter case, is written and keeps the
    // read-only mark.
    if (FindFileIgnoringCase(target).isEmpty())
        return false;
    statusBar_.PanelStatus().setText(QStringLiteral("Default file can't be overwritted..."));
    msgb_.FUN_Show_Msgb(QStringLiteral("Default file can't be overwritted!"), MsgbStyle::Information,
                        ProductName);
    statusBar_.PanelStatus().clear();
    // The refusal counts as a failed save, like a writer error.
    document_.SaveFailed = true;
    view_.SetEnabled(true);
    return true;
}

// The title, the modified mark and the saving text stay as they are: the document was not saved.
SaveAsResult DocumentSaveAs::Failure(const QString &description)
{
    document_.SaveFailed = true;
    view_.SetEnabled(true);
    standardBox_.ShowNotice(QStringLiteral("Can't Save file : path/file error or directory is read only.\n\r"
                                           "Extra info: ") +
                            description);
    return SaveAsResult::Failed;
}
