#pragma once
#include <QString>

// What a file dialog is told before it shows and what the user chose, in the terms of the classic
// common dialog. The filter list is in its Windows form: "QELT103 Configuration (*.QELT103)|*.QELT103|"
// for each entry, a description and a pattern.
struct CommonDialog {
    QString DialogTitle;
    QString Filter;
    // From 1: the entry in force when the dialog opens, and the one in force when the user chose.
    int FilterIndex = 1;
    // The folder the dialog shows first; empty for the one the user was in last.
    QString InitDir;
    // Added to a name chosen without an extension, as Save As writes it; empty for none.
    QString DefaultExt;
    // The full path chosen.
    QString FileName;
    // The Open dialog's read-only box was ticked.
    bool ReadOnly = false;
};

// The Open and Save As dialogs. FileDialogsOnScreen shows real ones; tests answer in their place.
// Each shows its dialog modally and returns false when the user cancelled it, leaving FileName,
// FilterIndex and ReadOnly as they were.
class FileDialogSeam
{
public:
    virtual ~FileDialogSeam() = default;
    // With a read-only check box. The name chosen need not exist.
    virtual bool ShowOpen(CommonDialog &dialog) = 0;
    // Without a read-only box. A file that already exists, in any letter case, is replaced only when
    // the user says so; FileName is then that file.
    virtual bool ShowSave(CommonDialog &dialog) = 0;
};
