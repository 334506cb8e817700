#pragma once

class DocumentState;
class DocumentView;
class MsgbSeam;
class SaveAsCommand;
struct GridPointer;

// Closing the open document, by File, Close and by File, Open before it reads another: the save
// prompt for a document with changes, online mode stopped, and the window back in its no-document
// state.
class DocumentClose
{
public:
    DocumentClose(GridPointer &pointer, DocumentState &document, DocumentView &view, MsgbSeam &msgb,
                  SaveAsCommand &saveAs);

    // True when the caller may go on: no document was open, or it is closed now. False when it
    // stays open: the prompt was cancelled, or Yes did not save it (online mode has then stopped).
    bool PRO_Close_Document();
    // The print previews close first, also when the user then keeps the document.
    void MNU_Close_Click();

private:
    void GoOffline();
    void Dismantle();

    GridPointer &pointer_;
    DocumentState &document_;
    DocumentView &view_;
    MsgbSeam &msgb_;
    SaveAsCommand &saveAs_;
};
