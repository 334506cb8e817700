#pragma once
#include <QString>

// The report window's save dialog for exports, in the terms of the classic common dialog. The
// filter list is in its Windows form: a description and a pattern for each entry, "|" between.
struct ExportDialog {
    QString DialogTitle;
    QString Filter;
    QString InitDir;
    // From 1: the entry in force when the dialog opens, and the one in force when the user chose.
    int FilterIndex = 1;
    // The name the dialog opens with, then the full path chosen, exactly as typed: no extension is added.
    QString FileName;
};

// ExportDialogOnScreen shows a real one; tests answer in its place.
class ExportDialogSeam
{
public:
    virtual ~ExportDialogSeam() = default;
    // Shows the dialog modally; false when the user cancelled it, leaving FileName and FilterIndex
    // as they were. It never asks before a file is replaced: the export asks.
    virtual bool ShowSave(ExportDialog &dialog) = 0;
};
