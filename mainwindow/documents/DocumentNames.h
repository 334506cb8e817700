#pragma once
#include <QString>

// The names by which the tool knows the open document; all empty while none is open.
struct DocumentNames {
    QString DocDir;  // the folder, with its trailing "/"; empty for a document with no file of its own
    QString DocName; // the base name, upper-cased when the name had an extension
    QString DocExt;  // the extension, upper-cased: as a rule the model name of the template
};

// What File, Open takes from the chosen file.
struct OpenedFile {
    QString model; // the text after the last "." of the file name, upper-cased: names <model>.CFX
    DocumentNames names;
};

// The names of a file that Open reads. The file name splits at its first "." when that is not its
// first character, so PUMP.A.QELT103 is PUMP with the extension A.QELT103 and the model QELT103.
// Without such a "." the name stays as it is and the extension empty.
OpenedFile NamesOfOpenedFile(const QString &fullName);

// What File, Save As takes from the name chosen in its dialog.
struct SavedFile {
    QString path; // the file to write: the name chosen, with "." and the current DocExt when it had none
    DocumentNames names;
};

// The names of a file that Save As writes, split as Open splits them; a name without an extension
// keeps the document's extension, so the file written is the one that the title names.
SavedFile NamesOfSavedFile(const QString &fileName, const QString &DocExt);
