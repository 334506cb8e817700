// The Open and Save As dialogs on screen, driven like a user: what they list under a filter, the
// read-only box, the filter chosen, and the question before a file is replaced.
#include "tests/support/Printers.h"
#include "tests/support/WhenModalShows.h"

#include "mainwindow/documents/FileDialogsOnScreen.h"
#include "tests/support/FileDialogListing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Filter pairs in the form "description|pattern|", ending with a bar; FilterIndex counts them from
// 1, so 1 is the first pair and 2 the second, as the open tests check.
const QString TwoModels = QStringLiteral(
    "QELT103 Configuration (*.QELT103)|*.QELT103|QELT200 Configuration (*.QELT200)|*.QELT200|");

// Sets only these four fields of the request, so every other field keeps the default a fresh
// CommonDialog has; DefaultExt stays empty unless given.
CommonDialog Dialog(const QString &DialogTitle, const QString &Filter, int FilterIndex,
                    const QString &DefaultExt = QString())
{
    CommonDialog dialog;
    dialog.DialogTitle = DialogTitle;
    dialog.Filter = Filter;
    dialog.FilterIndex = FilterIndex;
    dialog.DefaultExt = DefaultExt;
    return dialog;
}

// A Save As request with a single filter and a default extension; each test copies it, so a
// FileName written by one test never reaches another.
const CommonDialog SaveAsRequest =
    Dialog(QStringLiteral("Save as"), QStringLiteral("QELT103 Configuration (*.QELT103)|*.QELT103|"), 1,
           QStringLiteral("QELT103"));

// Each test gets a new temporary folder holding four empty files whose names mix upper and lower
// case, one of them matched by neither filter, so a listing shows which names a filter takes.
class FileDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Opening for writing creates each file empty; only the names matter here.
        for (const char *name : {"pump.qelt103", "LINE.QELT103", "PLANT.QELT200", "notes.txt"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Finds the name box by the object name Qt's own, non-native dialog gives it.
    static void Type(QFileDialog &box, const QString &name)
    {
        box.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
    }

    // As the user does: the dialog's Open or Save button.
    static void Accept(QFileDialog &box)
    {
        // Takes the accept button to be the first of the box's buttons; clicking it, unlike
        // calling accept(), runs the dialog's own checks, such as the question before a file is
        // replaced.
        box.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons().first()->click();
    }

    // Answers the question before a file is replaced, once it shows.
    static void AnswerReplace(QMessageBox::StandardButton answer, QString *asked = nullptr)
    {
        // Only registers the handler; it must be called before Accept, because the question opens
        // inside Accept and blocks until answered.
        WhenModalShows<QMessageBox>([answer, asked](QMessageBox &question) {
            if (asked)
                *asked = question.text();
            question.button(answer)->click();
        });
    }

    QTemporaryDir folder;
    FileDialogsOnScreen dialogs;
};

TEST_F(FileDialogs, OpenListsTheFilterFilesInAnyCaseAndReturnsTheChoice)
{
    CommonDialog open = Dialog(QStringLiteral("Open"), TwoModels, 1);
    QString title;
    QString underFirst, underSecond;
    // Runs inside ShowOpen's modal loop: it points the dialog at the folder, reads the listing
    // under each filter, moves the filter list one entry down, ticks the read-only box and accepts
    // a typed name.
    WhenModalShows<QFileDialog>([&](QFileDialog &box) {
        title = box.windowTitle();
        box.setDirectory(folder.path());
        // Both files of the first filter's extension show whatever their case; the other extension
        // and notes.txt do not.
        underFirst = Listing(box, QStringLiteral("LINE.QELT103 pump.qelt103"));
        QTest::keyClick(box.findChild<QComboBox *>(QStringLiteral("fileTypeCombo")), Qt::Key_Down);
        underSecond = Listing(box, QStringLiteral("PLANT.QELT200"));
        box.findChild<QCheckBox *>(QStringLiteral("ReadOnlyBox"))->setChecked(true);
        Type(box, QStringLiteral("plant.qelt200"));
        Accept(box);
    });
    // On acceptance ShowOpen returns true and writes the name, the filter index and the read-only
    // state back into the request.
    ASSERT_TRUE(dialogs.ShowOpen(open));
    EXPECT_EQ(title, "Open");
    EXPECT_EQ(underFirst, "LINE.QELT103 pump.qelt103");
    EXPECT_EQ(underSecond, "PLANT.QELT200");
    // A typed name need not exist: Open looks for it without regard to case.
    EXPECT_EQ(open.FileName, folder.filePath("plant.qelt200"));
    // One entry down from the first filter gives index 2, counted from 1 as in the request.
    EXPECT_EQ(open.FilterIndex, 2);
    EXPECT_TRUE(open.ReadOnly);
}

TEST_F(FileDialogs, OpenStartsAtTheFilterGivenAndCancelledLeavesTheChoice)
{
    // The request asks for the second filter, so the dialog should open with it selected.
    CommonDialog open = Dialog(QStringLiteral("Open"), TwoModels, 2);
    open.FileName = QStringLiteral("before");
    QString filterShown;
    bool readOnlyOffered = false;
    WhenModalShows<QFileDialog>([&](QFileDialog &box) {
        // The dialog reports the description part of the pair, without the pattern after the bar.
        filterShown = box.selectedNameFilter();
        auto *readOnly = box.findChild<QCheckBox *>(QStringLiteral("ReadOnlyBox"));
        readOnlyOffered = readOnly && readOnly->isVisible() && !readOnly->isChecked();
        // Rejecting the dialog stands for Cancel.
        box.reject();
    });
    EXPECT_FALSE(dialogs.ShowOpen(open));
    EXPECT_EQ(filterShown, "QELT200 Configuration (*.QELT200)");
    EXPECT_TRUE(readOnlyOffered);
    // Cancelled, ShowOpen returns false and the request keeps the name and index it had.
    EXPECT_EQ(open.FileName, "before");
    EXPECT_EQ(open.FilterIndex, 2);
}

TEST_F(FileDialogs, SaveAsAddsTheExtensionAndAsksBeforeReplacingInAnyCase)
{
    CommonDialog save = SaveAsRequest;
    // Starts true, so a false afterwards shows the handler ran and found no read-only box, rather
    // than that it never ran.
    bool readOnlyOffered = true;
    QString asked;
    WhenModalShows<QFileDialog>([&](QFileDialog &box) {
        readOnlyOffered = box.findChild<QCheckBox *>(QStringLiteral("ReadOnlyBox")) != nullptr;
        box.setDirectory(folder.path());
        // With the default extension added, "Pump" names the existing pump.qelt103 despite the
        // different case, so the replace question appears.
        Type(box, QStringLiteral("Pump"));
        AnswerReplace(QMessageBox::No, &asked);
        Accept(box);
        EXPECT_TRUE(box.isVisible()) << "No keeps the dialog for another name";
        // No file has this name, so no question comes and the dialog closes.
        Type(box, QStringLiteral("pump2"));
        Accept(box);
    });
    ASSERT_TRUE(dialogs.ShowSave(save));
    EXPECT_FALSE(readOnlyOffered);
    // The question quotes the existing file in its own case.
    EXPECT_EQ(asked, "pump.qelt103 already exists.\nDo you want to replace it?");
    // The extension added is written in DefaultExt's case.
    EXPECT_EQ(save.FileName, folder.filePath("pump2.QELT103"));
}

TEST_F(FileDialogs, SaveAsReplacingTakesTheFileThatExists)
{
    CommonDialog save = SaveAsRequest;
    WhenModalShows<QFileDialog>([&](QFileDialog &box) {
        box.setDirectory(folder.path());
        Type(box, QStringLiteral("line.qelt103"));
        AnswerReplace(QMessageBox::Yes);
        Accept(box);
    });
    ASSERT_TRUE(dialogs.ShowSave(save));
    // Answering Yes returns the existing file's name in its own case, not the typed one.
    EXPECT_EQ(save.FileName, folder.filePath("LINE.QELT103"));
}

} // namespace
