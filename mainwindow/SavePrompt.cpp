#include "mainwindow/SavePrompt.h"

#include "mainwindow/PrincipalFields.h"
#include "mainwindow/SaveAsCommand.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"

std::int16_t AskToSave(PrincipalFields &fields, MsgbSeam &msgb, SaveAsCommand *saveAs,
                       const std::function<void()> &beforeSave)
{
    const std::int16_t answer = msgb.FUN_Show_Msgb(QStringLiteral("Do you want to save this file?"),
                                                   MsgbStyle::QuestionYesNoCancel, ProductName);
    if (answer != MsgbCode::Yes)
        return answer;
    if (beforeSave)
        beforeSave();
    fields.SaveFailed = false;
    const SaveAsResult result = saveAs ? saveAs->MNU_Saveas_Click() : SaveAsResult::Failed;
    fields.SaveFailed = result == SaveAsResult::Failed;
    if (result == SaveAsResult::Saved)
        return answer;
    if (fields.SaveFailed) {
        fields.Modified = true;
        msgb.FUN_Show_Msgb(
            QStringLiteral("The Quorvex can't write the file, please verify the read only properties..."),
            MsgbStyle::Information, ProductName);
    }
    return MsgbCode::Cancel;
}
