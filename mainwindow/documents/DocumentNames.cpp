#include "mainwindow/documents/DocumentNames.h"
#include "model/scanning/Blanks.h"

namespace
{

// The folder of a full name with its trailing "/", and the file name after it.
DocumentNames SplitFolder(const QString &fullName)
{
    const qsizetype slash = fullName.lastIndexOf(QLatin1Char('/'));
    return {fullName.left(slash + 1), fullName.mid(slash + 1), QString()};
}

// Splits the base name at its first "." after the first character; false without one.
bool SplitExtension(DocumentNames &names)
{
    const qsizetype dot = names.DocName.indexOf(QLatin1Char('.'));
    if (dot < 1)
        return false;
    names.DocExt = TrimBlanks(names.DocName.mid(dot + 1)).toUpper();
    names.DocName = TrimBlanks(names.DocName.left(dot)).toUpper();
    return true;
}

} // namespace

OpenedFile NamesOfOpenedFile(const QString &fullName)
{
    DocumentNames names = SplitFolder(fullName);
    // The model comes from the file name only: a "." in a folder name names no template.
    const qsizetype dot = names.DocName.lastIndexOf(QLatin1Char('.'));
    const QString model = dot < 0 ? QString() : TrimBlanks(names.DocName.mid(dot + 1)).toUpper();
    SplitExtension(names);
    return {model, names};
}

SavedFile NamesOfSavedFile(const QString &fileName, const QString &DocExt)
{
    DocumentNames names = SplitFolder(fileName);
    if (SplitExtension(names) || DocExt.isEmpty())
        return {fileName, names};
    names.DocExt = DocExt;
    return {fileName + QLatin1Char('.') + DocExt, names};
}
