#pragma once
#include "mainwindow/documents/DocumentNames.h"

class DocumentView;
class MainStatusBar;
struct Declara_Quorvex;

// The open document as the tool knows it: its names, its marks and the Open filter list, with the
// window title and the status panels that show them. The main window owns one; other parts read
// them, and only the document commands change them.
class DocumentState
{
public:
    DocumentState(Declara_Quorvex &Declara, DocumentView &view, MainStatusBar &statusBar);

    // The document has changes that are not saved: the title says so.
    void PRO_Title_Modified();
    void PRO_Title_Saved();
    // Status panel 1 shows the mark; the settings grid refuses edits while it is set.
    void PRO_Set_Read_Only();
    void PRO_Clear_Read_Only();
    // No document: the model's blocks and columns, both grids, the names, the title, the modified
    // mark, panels 1 and 2 and the Open filter list emptied. The read-only mark stays for the next
    // Open to set.
    void PRO_Reset_Document();

    DocumentNames Names;
    bool ReadOnlyDoc = false;
    // The document has changes that are not saved.
    bool Modified = false;
    // The last save did not write the file: cleared before a save is asked for, set by the save.
    bool SaveFailed = false;
    // The filter list of the Open dialog.
    QString OpenFilter;

private:
    void ShowTitle();

    Declara_Quorvex &Declara_;
    DocumentView &view_;
    MainStatusBar &statusBar_;
};
