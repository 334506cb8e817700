#include "mainwindow/SavePrompt.h"

#include "mainwindow/MsgbSeam.h"
#include "mainwindow/MsgbStyle.h"
#include "mainwindow/PrincipalFields.h"
#include "mainwindow/SaveAsCommand.h"

namespace
{

const QString Caption = QStringLiteral("Quorvex");
constexpr std::int16_t QuestionYesNoCancel = 35;
constexpr std::int16_t Information = 64;

} // namespace

std::int16_t AskToSave(PrincipalFields &fields, MsgbSeam &msgb, SaveAsCommand *saveAs,
                       const std::function<void()> &beforeSave)
{
    const std::int16_t answer =
        msgb.FUN_Show_Msgb(QStringLiteral("Do you want to save this file?"), QuestionYesNoCancel, Caption);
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
            Information, Caption);
    }
    return MsgbCode::Cancel;
}
