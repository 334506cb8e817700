#include "mainwindow/documents/DocumentOpen.h"

#include "mainwindow/MainStatusBar.h"
#include "mainwindow/QuorvexLog.h"
#include "mainwindow/documents/DocumentClose.h"
#include "mainwindow/documents/DocumentState.h"
#include "mainwindow/documents/DocumentView.h"
#include "mainwindow/documents/OpenFilters.h"
#include "mainwindow/documents/ReadingProblem.h"
#include "mainwindow/grids/GridPointer.h"
#include "model/files/CaseInsensitivePath.h"
#include "model/files/SaveWholeFile.h"
#include "model/reading/CfxReader.h"
#include "model/writing/OldDocumentUpdater.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"
#include "platform/QuorvexSettings.h"
#include "platform/SettingsStore.h"
#include "transfer/online/ConnectionState.h"

#include <QDir>
#include <QLabel>
#include <functional>

namespace
{

// The command goes on past a step that fails, as its users know it: that step ends there.
void Step(const char *name, const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &failure) {
        qCWarning(QuorvexLog, "File, Open: %s failed: %s", name, failure.what());
    } catch (...) {
        qCWarning(QuorvexLog, "File, Open: %s failed", name);
    }
}

} // namespace

DocumentOpen::DocumentOpen(ConnectionState &connection, GridPointer &pointer, Declara_Quorvex &Declara,
                           DocumentState &document, DocumentClose &close, DocumentView &view,
                           MainStatusBar &statusBar, FileDialogSeam &dialogs, MsgbSeam &msgb,
                           TemplateControl &templateControl, const QString &programFolder)
    : connection_(connection), pointer_(pointer), Declara_(Declara), document_(document), close_(close),
      view_(view), statusBar_(statusBar), dialogs_(dialogs), msgb_(msgb), templateControl_(templateControl),
      programFolder_(programFolder)
{
    // Started from the desktop, the working folder holds no documents: the first Open shows the
    // samples, as a start from the program folder does.
    CommonDialog2.InitDir = programFolder;
}

void DocumentOpen::MNU_Open_Click()
{
    Step("the choice of the document", [this] {
        if (!ChooseDocument())
            return;
        pointer_.MouseTrackOff = true;
        // Cancelled, or not saved: the open document stays exactly as it was.
        if (!close_.PRO_Close_Document())
            return;
        Load();
    });
}

// The dialog until the user picks a file that exists (in any letter case) or cancels; the filter
// in force is remembered for the next Open.
bool DocumentOpen::ChooseDocument()
{
    using namespace QuorvexSettings;
    const QStringList files = QDir(programFolder_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    const OpenFilters filters =
        OpenFiltersOf(files, SettingsStore::GetSetting(Application, MainWindow, OpenFilter));
    document_.OpenFilter = filters.OpenFilter();
    if (filters.preselected > 0)
        CommonDialog2.FilterIndex = filters.preselected;
    if (filters.entries.isEmpty()) {
        msgb_.FUN_Show_Msgb(QStringLiteral("Does not exist any .CFX file in this directory: \r\n") +
                                programFolder_,
                            MsgbStyle::Information, ProductName);
        return false;
    }
    do {
        CommonDialog2.FileName.clear();
        CommonDialog2.DialogTitle = QStringLiteral("Open");
        CommonDialog2.Filter = document_.OpenFilter;
        const bool chosen = dialogs_.ShowOpen(CommonDialog2);
        CommonDialog2.InitDir.clear();
        if (!chosen)
            return false;
    } while (FindFileIgnoringCase(CommonDialog2.FileName).isEmpty());
    if (const std::optional<QString> chosen = filters.SavedFilter(CommonDialog2.FilterIndex))
        SettingsStore::SaveSetting(Application, MainWindow, OpenFilter, *chosen);
    return true;
}

void DocumentOpen::Load()
{
    const QString FileName = CommonDialog2.FileName;
    Step("hiding the grids", [this] { view_.HideGridsForLoading(); });
    if (connection_.Online)
        Step("MNU_Disconnect_Click", [this] { view_.MNU_Disconnect_Click(); });
    Step("PRO_Reset_Document", [this] { document_.PRO_Reset_Document(); });
    if (CommonDialog2.ReadOnly)
        document_.PRO_Set_Read_Only();
    else
        document_.PRO_Clear_Read_Only();
    const OpenedFile opened = NamesOfOpenedFile(FileName);
    Declara_.PrepareForTemplate();
    Step("Limpia_Bloques", [this] { view_.Limpia_Bloques(); });
    CfxReader reader(Declara_, templateControl_);
    if (!ReadTemplate(reader, opened))
        return;
    Step("PRO_Register_Polling_Blocks", [this] { view_.PRO_Register_Polling_Blocks(); });
    Step("PRO_Fill_Configuration_Grid", [this] { view_.PRO_Fill_Configuration_Grid(); });
    connection_.UploadPasses = 1;

    document_.Names = opened.names;
    ReadResult read = ReadDocument(reader, FileName);
    if (read.outcome == ReadResult::Outcome::NothingRecognised) {
        // No document to show, and none to convert.
        msgb_.FUN_Show_Msgb(QStringLiteral("The document can't be read: \r\n") + ReadingProblem(read),
                            MsgbStyle::Critical, ProductName);
        LeaveNoDocument();
        return;
    }
    QString notice;
    if (read.Fits()) {
        document_.PRO_Title_Saved();
        statusBar_.PanelStatus().clear();
    } else if (!opened.model.contains(QLatin1String("QELT"))) {
        // The title stays "Quorvex": the document is shown as far as it was read.
        notice = QStringLiteral("This file does not fit its template: ") + ReadingProblem(read);
    } else {
        const DocumentNames &names = document_.Names;
        QByteArray converted;
        const QString error = PRO_Update_Old_File(names.DocDir + names.DocName, names.DocExt, converted);
        if (!error.isEmpty()) {
            // Nothing converted to read (one left from an earlier Open is not this document's): the
            // document stays as read, under no name in the title, as one that does not fit.
            notice = QStringLiteral("Quorvex can't update this file: ") + error;
        } else if (!ReadConverted(reader, converted, read)) {
            return;
        } else {
            KeepConverted(converted);
            notice = QStringLiteral("The file was updated.");
        }
    }

    Step("PRO_Apply_Column_Alignment", [this] { view_.PRO_Apply_Column_Alignment(); });
    Step("PRO_Enable_File_Menus", [this] { view_.PRO_Enable_File_Menus(); });
    connection_.LostComShown = false;
    Step("PRO_Select_First_Configuration_Row", [this] { view_.PRO_Select_First_Configuration_Row(); });
    Step("ShowFrames", [this] { view_.ShowFrames(); });
    Step("ApplyFontSize", [this] { view_.ApplyFontSize(); });
    // After the font size, which empties the message line.
    if (!notice.isEmpty())
        statusBar_.PanelStatus().setText(notice);
}

// A template that cannot be read leaves no document: nothing is built over a model that lacks it,
// and no document is read against it or converted for it.
bool DocumentOpen::ReadTemplate(CfxReader &reader, const OpenedFile &opened)
{
    const ReadResult read =
        reader.PRO_Leer_INIFIle(programFolder_ + QLatin1Char('/') + opened.model + QLatin1String(".CFX"));
    if (read.Fits())
        return true;
    if (read.outcome == ReadResult::Outcome::FileMissing)
        ShowReaderMessage(read);
    else
        msgb_.FUN_Show_Msgb(QStringLiteral("The CFX file can't be read: \r\n") + ReadingProblem(read),
                            MsgbStyle::Critical, ProductName);
    LeaveNoDocument();
    return false;
}

// The converted document is read over what the first reading left in the model. One that does not
// fit either was no older layout: nothing of it is kept or shown, and the user learns where the
// chosen file itself went wrong.
bool DocumentOpen::ReadConverted(CfxReader &reader, const QByteArray &converted, const ReadResult &original)
{
    const DocumentNames &names = document_.Names;
    if (reader.ReadDocumentText(converted, UpdatedDocumentPath(names.DocDir + names.DocName, names.DocExt))
            .Fits())
        return true;
    msgb_.FUN_Show_Msgb(QStringLiteral("This file does not fit its template and can't be updated: \r\n") +
                            ReadingProblem(original),
                        MsgbStyle::Critical, ProductName);
    LeaveNoDocument();
    return false;
}

// The converted document is written beside the chosen one and known by that name. Where it cannot
// be written, it stays open unsaved and in no folder: only Save As gives it a file.
void DocumentOpen::KeepConverted(const QByteArray &converted)
{
    DocumentNames &names = document_.Names;
    const QString path = UpdatedDocumentPath(names.DocDir + names.DocName, names.DocExt);
    const QString error = SaveWholeFile(path, converted);
    names.DocName += QLatin1String("_Updated");
    // The converted document is a new file of the user's.
    document_.PRO_Clear_Read_Only();
    if (error.isEmpty()) {
        document_.PRO_Title_Saved();
        return;
    }
    names.DocDir.clear();
    document_.PRO_Title_Modified();
    msgb_.FUN_Show_Msgb(QStringLiteral("The updated file can't be written: \r\n") + path +
                            QLatin1String(": ") + error + QLatin1String("\r\nUse Save As to keep it."),
                        MsgbStyle::Exclamation, ProductName);
}

void DocumentOpen::LeaveNoDocument()
{
    document_.PRO_Reset_Document();
    Step("PRO_Disable_File_Menus", [this] { view_.PRO_Disable_File_Menus(); });
}

ReadResult DocumentOpen::ReadDocument(CfxReader &reader, const QString &path)
{
    const ReadResult read = reader.PRO_Leer_DefaultFIle(path);
    if (read.outcome == ReadResult::Outcome::FileMissing)
        ShowReaderMessage(read);
    return read;
}

void DocumentOpen::ShowReaderMessage(const ReadResult &result)
{
    msgb_.FUN_Show_Msgb(result.reason, static_cast<std::int16_t>(result.messageStyle), ProductName);
}
