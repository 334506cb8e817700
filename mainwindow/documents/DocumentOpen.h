#pragma once
#include "mainwindow/documents/FileDialogSeam.h"

#include <QByteArray>
#include <QString>

class CfxReader;
class DocumentClose;
class DocumentState;
class DocumentView;
class MainStatusBar;
class MsgbSeam;
class TemplateControl;
struct Declara_Quorvex;
struct OpenedFile;
struct ConnectionState;
struct GridPointer;
struct ReadResult;

// File, Open: the document is chosen among the files of the templates in the program folder, the
// open one is closed with its save prompt, and then the template named by the document's extension
// and the document are read and shown. From the close on the command goes through to the end: a
// step that fails is passed over and the next one runs. A template that cannot be read, or a
// document in which no line is recognised, leaves the tool with no document; a document that does
// not fit is converted when its model is a QELT one, else shown as far as it was read, with a
// notice of where its reading ended. A QELT document that its conversion does not make fit is
// refused as one that cannot be read.
class DocumentOpen
{
public:
    DocumentOpen(ConnectionState &connection, GridPointer &pointer, Declara_Quorvex &Declara,
                 DocumentState &document, DocumentClose &close, DocumentView &view, MainStatusBar &statusBar,
                 FileDialogSeam &dialogs, MsgbSeam &msgb, TemplateControl &templateControl,
                 const QString &programFolder);

    void MNU_Open_Click();

private:
    bool ChooseDocument();
    void Load();
    bool ReadTemplate(CfxReader &reader, const OpenedFile &opened);
    ReadResult ReadDocument(CfxReader &reader, const QString &path);
    bool ReadConverted(CfxReader &reader, const QByteArray &converted, const ReadResult &original);
    void KeepConverted(const QByteArray &converted);
    void LeaveNoDocument();
    void ShowReaderMessage(const ReadResult &result);

    ConnectionState &connection_;
    GridPointer &pointer_;
    Declara_Quorvex &Declara_;
    DocumentState &document_;
    DocumentClose &close_;
    DocumentView &view_;
    MainStatusBar &statusBar_;
    FileDialogSeam &dialogs_;
    MsgbSeam &msgb_;
    TemplateControl &templateControl_;
    QString programFolder_;
    // The Open dialog keeps the filter position of its last use when no saved filter matches.
    CommonDialog CommonDialog2;
};
