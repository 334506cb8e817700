#include "mainwindow/documents/DocumentClose.h"

#include "mainwindow/documents/DocumentState.h"
#include "mainwindow/documents/DocumentView.h"
#include "mainwindow/documents/SavePrompt.h"
#include "mainwindow/grids/GridPointer.h"
#include "platform/MsgbStyle.h"

DocumentClose::DocumentClose(GridPointer &pointer, DocumentState &document, DocumentView &view,
                             MsgbSeam &msgb, SaveAsCommand &saveAs)
    : pointer_(pointer), document_(document), view_(view), msgb_(msgb), saveAs_(saveAs)
{
}

bool DocumentClose::PRO_Close_Document()
{
    if (document_.Names.DocName.isEmpty())
        return true;
    if (!document_.Modified) {
        GoOffline();
        Dismantle();
        return true;
    }
    // The document is saved offline: Yes stops online mode before Save As.
    const std::int16_t answer = AskToSave(document_, msgb_, &saveAs_, [this] { GoOffline(); });
    if (answer == MsgbCode::No)
        GoOffline();
    if (answer == MsgbCode::Yes || answer == MsgbCode::No)
        Dismantle();
    return answer != MsgbCode::Cancel;
}

void DocumentClose::MNU_Close_Click()
{
    view_.UnloadReports();
    PRO_Close_Document();
}

// Online stays set: File, Open ends online mode itself once the document is gone.
void DocumentClose::GoOffline()
{
    pointer_.MouseTrackOff = true;
    view_.PRO_Disconnect_If_Online();
}

// The document commands' menus go off with File, Close among them.
void DocumentClose::Dismantle()
{
    view_.HideFrames();
    document_.PRO_Reset_Document();
    view_.PRO_Disable_File_Menus();
}
