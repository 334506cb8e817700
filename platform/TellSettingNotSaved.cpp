/*
 * Only a failed save shows a box: the failure's text for what, in the exclamation style, captioned
 * with the product name.
 */
#include "platform/TellSettingNotSaved.h"

#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"

void TellSettingNotSaved(MsgbSeam &msgb, const std::optional<SettingsSaveFailure> &failure,
                         const QString &what)
{
    if (failure)
        msgb.FUN_Show_Msgb(failure->Text(what), MsgbStyle::Exclamation, ProductName);
}
