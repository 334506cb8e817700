// The export's save dialog and message boxes on screen, driven like a user: what the dialog lists
// under an entry, the name as typed, the entry chosen, and the boxes' buttons and icons.
#include "tests/support/WhenModalShows.h"

#include "reports/export/ExportDialogOnScreen.h"
#include "reports/export/ExportMessageBoxOnScreen.h"
#include "tests/support/FileDialogListing.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace
{

// Six entries, each a caption and a pattern separated by bars; the tests count the entries from
// one, so 2 is the PDF entry and 4 the text entry.
const QString Filter =
    QStringLiteral("Excel file (*.xls)|*.xls|PDF File(*.pdf)|*.pdf|RTF File(*.rtf)|*.rtf|"
                   "Text File(*.txt)|*.txt|TIF File(*.tif)|*.tif|HTML File(*.html)|*.html");

void TypeAndSave(QFileDialog &box, const QString &name)
{
    // The dialog's children are found by the object names that the widget-based QFileDialog gives
    // them, and the first button of its button box is taken as the one that saves.
    box.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
    box.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons().first()->click();
}

class ExportDialogOnScreenTest : public ::testing::Test
{
protected:
    // Two .txt files and one .pdf file, created empty, so that each entry the tests choose lists
    // something different.
    void SetUp() override
    {
        for (const char *name : {"notes.txt", "old.txt", "report.pdf"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        dialog.DialogTitle = QStringLiteral("Export as...");
        dialog.Filter = Filter;
        dialog.InitDir = folder.path();
    }

    QTemporaryDir folder;
    ExportDialog dialog;
    ExportDialogOnScreen dialogs;
};

TEST_F(ExportDialogOnScreenTest, ListsTheEntrysFilesAndReturnsTheNameAsTyped)
{
    // Opens the dialog on the fourth entry, the text files.
    dialog.FilterIndex = 4;
    QString title, underText, underPdf;
    // The handler runs once the dialog shows as a modal window, before ShowSave returns.
    WhenModalShows<QFileDialog>([&](QFileDialog &box) {
        title = box.windowTitle();
        underText = Listing(box, QStringLiteral("notes.txt old.txt"));
        auto *types = box.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        types->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, which a combo box sends only on a user's
        // choice, so the signal is emitted here to make the dialog switch its filter as a click
        // would.
        emit types->activated(1);
        underPdf = Listing(box, QStringLiteral("report.pdf"));
        TypeAndSave(box, QStringLiteral("summary"));
    });
    ASSERT_TRUE(dialogs.ShowSave(dialog));
    EXPECT_EQ(title, "Export as...");
    EXPECT_EQ(underText, "notes.txt old.txt");
    EXPECT_EQ(underPdf, "report.pdf");
    // No extension is added, whatever the entry.
    EXPECT_EQ(dialog.FileName, folder.filePath(QStringLiteral("summary")));
    // The combo box's index 1 comes back counted from one.
    EXPECT_EQ(dialog.FilterIndex, 2);
}

TEST_F(ExportDialogOnScreenTest, AnExistingFileIsChosenWithoutAQuestion)
{
    dialog.FilterIndex = 4;
    bool asked = false;
    WhenModalShows<QFileDialog>([&](QFileDialog &box) {
        // The export asks itself; a question here would come on top of the dialog.
        QTimer::singleShot(0, [&asked] {
            if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked = true;
                question->button(QMessageBox::Yes)->click();
            }
        });
        TypeAndSave(box, QStringLiteral("old.txt"));
    });
    ASSERT_TRUE(dialogs.ShowSave(dialog));
    EXPECT_FALSE(asked);
    EXPECT_EQ(dialog.FileName, folder.filePath(QStringLiteral("old.txt")));
    // Choosing a file leaves the entry as it was opened.
    EXPECT_EQ(dialog.FilterIndex, 4);
}

TEST_F(ExportDialogOnScreenTest, CancelLeavesTheChoiceAsItWas)
{
    dialog.FilterIndex = 3;
    dialog.FileName = QStringLiteral("kept");
    // Rejecting the dialog is what Cancel does.
    WhenModalShows<QFileDialog>([](QFileDialog &box) { box.reject(); });
    EXPECT_FALSE(dialogs.ShowSave(dialog));
    EXPECT_EQ(dialog.FileName, "kept");
    EXPECT_EQ(dialog.FilterIndex, 3);
}

TEST(ExportMessageBoxOnScreenTest, QuestionWithoutIconAndCriticalNotice)
{
    ExportMessageBoxOnScreen boxes;
    // Once per answer, so that both of AskYesNo's results are checked.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        QMessageBox::Icon icon = QMessageBox::Warning;
        QString caption, text;
        WhenModalShows<QMessageBox>([&](QMessageBox &box) {
            icon = box.icon();
            caption = box.windowTitle();
            text = box.text();
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            box.button(answer)->click();
        });
        EXPECT_EQ(boxes.AskYesNo(QStringLiteral("File x exist overwrite it?"), QStringLiteral("Quorvex")),
                  answer == QMessageBox::Yes);
        EXPECT_EQ(icon, QMessageBox::NoIcon);
        EXPECT_EQ(caption, "Quorvex");
        EXPECT_EQ(text, "File x exist overwrite it?");
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    WhenModalShows<QMessageBox>([&](QMessageBox &box) {
        icon = box.icon();
        caption = box.windowTitle();
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.button(QMessageBox::Ok)->click();
    });
    // The same handler clicks OK, so ShowCritical returns once the box is closed.
    boxes.ShowCritical(QStringLiteral("Cannot to export report."), QStringLiteral("Error!"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(caption, "Error!");
}

} // namespace
