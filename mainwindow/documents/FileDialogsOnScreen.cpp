#include "mainwindow/documents/FileDialogsOnScreen.h"

#include "mainwindow/documents/DocumentNames.h"
#include "mainwindow/documents/QtNameFilters.h"
#include "model/files/CaseInsensitivePath.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>

namespace
{

// Qt's file-system model matches name filters without regard to case unless QDir::CaseSensitive
// is among its filters, which the dialog does not set: pump.qelt103 is listed under *.QELT103.
void Prepare(QFileDialog &dialog, const CommonDialog &request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(request.DialogTitle);
    if (!request.InitDir.isEmpty())
        dialog.setDirectory(request.InitDir);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(request.Filter);
    dialog.setNameFilters(filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.FilterIndex - 1));
}

int ChosenFilterIndex(const QFileDialog &dialog)
{
    return static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
}

// Asks before a file is replaced, also one whose name differs only in letter case, and hands on
// the file that will be written: the name chosen with the default extension when it had none, or
// the file that exists.
class SaveDialog : public QFileDialog
{
public:
    SaveDialog(QWidget *owner, const QString &defaultExt) : QFileDialog(owner), defaultExt_(defaultExt)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    QString Chosen() const { return chosen_; }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !QFileInfo(files.first()).isDir()) {
            const QString path = NamesOfSavedFile(files.first(), defaultExt_).path;
            const QString existing = FindFileIgnoringCase(path);
            if (!existing.isEmpty() && !ReplaceAllowed(existing))
                return;
            chosen_ = existing.isEmpty() ? path : existing;
        }
        QFileDialog::accept();
    }

private:
    bool ReplaceAllowed(const QString &existing)
    {
        return QMessageBox::warning(
                   this, windowTitle(),
                   tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(existing).fileName()),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }

    QString defaultExt_;
    QString chosen_;
};

} // namespace

QWidget *FileDialogsOnScreen::Owner() const
{
    return owner_ ? owner_ : QApplication::activeWindow();
}

bool FileDialogsOnScreen::ShowOpen(CommonDialog &dialog)
{
    QFileDialog box(Owner());
    Prepare(box, dialog);
    auto *readOnly = new QCheckBox(QFileDialog::tr("Open as &read-only"), &box);
    readOnly->setObjectName(QStringLiteral("ReadOnlyBox"));
    // Qt's own dialog lays itself out in a grid; the box goes in a row of its own below.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return false;
    dialog.FileName = box.selectedFiles().first();
    dialog.FilterIndex = ChosenFilterIndex(box);
    dialog.ReadOnly = readOnly->isChecked();
    return true;
}

bool FileDialogsOnScreen::ShowSave(CommonDialog &dialog)
{
    SaveDialog box(Owner(), dialog.DefaultExt);
    Prepare(box, dialog);
    if (box.exec() != QDialog::Accepted || box.Chosen().isEmpty())
        return false;
    dialog.FileName = box.Chosen();
    dialog.FilterIndex = ChosenFilterIndex(box);
    return true;
}
