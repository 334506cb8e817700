/*
 * Builds a Qt save dialog from an ExportDialog's title, folder, filters, filter index and file
 * name. When the user accepts, it writes the chosen path and filter entry back into the same
 * struct.
 */
#include "reports/export/ExportDialogOnScreen.h"

#include <QApplication>
#include <QFileDialog>

namespace
{

// Every description of the export filter ends in its pattern in parentheses, which is all that Qt
// needs of a name filter.
QStringList NameFilters(const QString &Filter)
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    // Keeps the even-indexed parts, which are the descriptions. A last description with no pattern
    // after it is dropped, so "Text (*.txt)|*.txt|Odd" gives a single filter.
    for (qsizetype part = 0; part + 1 < parts.size(); part += 2)
        filters << parts.at(part);
    return filters;
}

} // namespace

bool ExportDialogOnScreen::ShowSave(ExportDialog &dialog)
{
    QFileDialog box(owner_ ? owner_ : QApplication::activeWindow(), dialog.DialogTitle, dialog.InitDir);
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters(dialog.Filter);
    box.setNameFilters(filters);
    // FilterIndex counts from 1; an index outside the list leaves Qt's own choice of filter.
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
        box.selectNameFilter(filters.at(dialog.FilterIndex - 1));
    if (!dialog.FileName.isEmpty())
        box.selectFile(dialog.FileName);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return false;
    dialog.FileName = box.selectedFiles().first();
    // indexOf gives -1 when the selected filter is not in the list, which makes FilterIndex 0.
    dialog.FilterIndex = static_cast<int>(filters.indexOf(box.selectedNameFilter())) + 1;
    return true;
}
