#pragma once
#include "mainwindow/documents/SaveAsCommand.h"

#include <QString>

class DocumentState;
class DocumentView;
class FileDialogSeam;
class MainStatusBar;
class MessageBoxSeam;
class MsgbSeam;
struct Declara_Quorvex;
struct SavedFile;

// File, Save As, the only command that writes a document: the name asked for, the shown block's
// column widths taken from the settings grid, the file written whole or not at all. The document
// takes the new name only once its file is written, so the title always names a file that holds
// it. A document named DEFAULT is protected: a file of that name is never overwritten.
class DocumentSaveAs : public SaveAsCommand
{
public:
    DocumentSaveAs(Declara_Quorvex &Declara, DocumentState &document, DocumentView &view,
                   MainStatusBar &statusBar, FileDialogSeam &dialogs, MsgbSeam &msgb,
                   MessageBoxSeam &standardBox);

    SaveAsResult MNU_Saveas_Click() override;

private:
    SaveAsResult Save(const QString &FileName);
    void TakeColumnWidths();
    bool RefusedAsDefault(const SavedFile &saved);
    SaveAsResult Failure(const QString &description);

    Declara_Quorvex &Declara_;
    DocumentState &document_;
    DocumentView &view_;
    MainStatusBar &statusBar_;
    FileDialogSeam &dialogs_;
    MsgbSeam &msgb_;
    MessageBoxSeam &standardBox_;
};
