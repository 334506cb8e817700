/*
 * Asks whether to save the open document; any answer but Yes is returned unchanged. On Yes,
 * beforeSave runs and then Save As. If the file is saved, Yes is returned; a cancelled dialog
 * returns Cancel. A failed save, or a null saveAs, marks the document modified, tells the user the
 * file could not be written, and also returns Cancel.
 */
#include "mainwindow/SavePrompt.h"

#include "mainwindow/DocumentState.h"
#include "mainwindow/MsgbSeam.h"
#include "mainwindow/MsgbStyle.h"
#include "mainwindow/SaveAsCommand.h"

namespace
{

const QString Caption = QStringLiteral("Quorvex");
constexpr std::int16_t QuestionYesNoCancel = 35;
constexpr std::int16_t Information = 64;

} // namespace

std::int16_t AskToSave(DocumentState &document, MsgbSeam &msgb, SaveAsCommand *saveAs,
                       const std::function<void()> &beforeSave)
{
    const std::int16_t answer =
        msgb.FUN_Show_Msgb(QStringLiteral("Do you want to save this file?"), QuestionYesNoCancel, Caption);
    if (answer != MsgbCode::Yes)
        return answer;
    if (beforeSave)
        beforeSave();
    document.SaveFailed = false;
    const SaveAsResult result = saveAs ? saveAs->MNU_Saveas_Click() : SaveAsResult::Failed;
    document.SaveFailed = result == SaveAsResult::Failed;
    if (result == SaveAsResult::Saved)
        return answer;
    if (document.SaveFailed) {
        document.Modified = true;
        msgb.FUN_Show_Msgb(
            QStringLiteral("The Quorvex can't write the file, please verify the read only properties..."),
            Information, Caption);
    }
    return MsgbCode::Cancel;
}
