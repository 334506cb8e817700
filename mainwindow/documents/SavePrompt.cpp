/*
 * Asks whether to save a modified document and runs Save As on Yes. Any outcome other than a saved
 * file becomes Cancel, so the caller keeps the document.
 */
#include "mainwindow/documents/SavePrompt.h"

#include "mainwindow/documents/DocumentState.h"
#include "mainwindow/documents/SaveAsCommand.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"

std::int16_t AskToSave(DocumentState &document, MsgbSeam &msgb, SaveAsCommand *saveAs,
                       const std::function<void()> &beforeSave)
{
    const std::int16_t answer = msgb.FUN_Show_Msgb(QStringLiteral("Do you want to save this file?"),
                                                   MsgbStyle::QuestionYesNoCancel, ProductName);
    if (answer != MsgbCode::Yes)
        return answer;
    if (beforeSave)
        beforeSave();
    document.SaveFailed = false;
    const SaveAsResult result = saveAs ? saveAs->MNU_Saveas_Click() : SaveAsResult::Failed;
    // SaveFailed is set before the Saved check. A saved file and a cancelled dialog both leave it
    // false; only Failed sets it, and a missing Save As counts as Failed.
    document.SaveFailed = result == SaveAsResult::Failed;
    if (result == SaveAsResult::Saved)
        return answer;
    if (document.SaveFailed) {
        document.Modified = true;
        msgb.FUN_Show_Msgb(
            QStringLiteral("The Quorvex can't write the file, please verify the read only properties..."),
            MsgbStyle::Information, ProductName);
    }
    return MsgbCode::Cancel;
}
