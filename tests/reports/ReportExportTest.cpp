// The Export tool's flow with the dialog and the message box answered by the test: the dialog's
// set-up, each entry's format under the name as chosen, Cancel, the question before a file is
// replaced, and failures that leave the old file as it was.
#include "tests/support/ExportSample.h"
#include "tests/support/FileSizeLimit.h"

#include "reports/export/ExportMessageBoxSeam.h"
#include "reports/export/ExportText.h"
#include "reports/export/ReportExport.h"

#include <QDir>
#include <QTemporaryDir>

namespace
{

class ScriptedDialog : public ExportDialogSeam
{
public:
    // The dialog is answered from the fields below. Cancelling leaves FileName and FilterIndex as
    // the tool set them.
    bool ShowSave(ExportDialog &dialog) override
    {
        // The dialog is recorded before the answer is written into it, so shown holds the set-up
        // that the tool gave it.
        shown << dialog;
        if (cancel)
            return false;
        dialog.FileName = chosen;
        dialog.FilterIndex = filterIndex;
        return true;
    }

    bool cancel = false;
    QString chosen;
    int filterIndex = 1;
    QList<ExportDialog> shown; // as each was when it showed
};

class AnsweringBoxes : public ExportMessageBoxSeam
{
public:
    // Every question and error is kept as "caption|text", so a test can check the caption and text
    // with one comparison.
    bool AskYesNo(const QString &text, const QString &caption) override
    {
        questions << caption + QLatin1Char('|') + text;
        return yes;
    }
    void ShowCritical(const QString &text, const QString &caption) override
    {
        errors << caption + QLatin1Char('|') + text;
    }

    bool yes = true;
    QStringList questions;
    QStringList errors;
};

// This prefix begins every error the tool shows. The failure's own description follows after two
// blanks.
const QString ErrorStart = QStringLiteral("Error!|Cannot to export report.\r\nError description:  ");

class ExportFlow : public ::testing::Test
{
protected:
    // A file that cannot be opened adds a failure and reads as empty.
    QByteArray Read(const QString &path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Each export names a file in the temporary folder and a 1-based entry of the dialog's filter
    // list.
    void Export(const QString &name, int filterIndex, const ReportTable &content = SampleTable())
    {
        dialog.chosen = folder.filePath(name);
        dialog.filterIndex = filterIndex;
        tool.ExportReport(pages, content);
    }

    QTemporaryDir folder;
    ScriptedDialog dialog;
    AnsweringBoxes boxes;
    SamplePages pages{SamplePageTexts, A4WithMargins()};
    // The third argument is the folder the dialog opens in, which it shows as InitDir.
    ReportExport tool{dialog, boxes, QStringLiteral("/opt/quorvex")};
};

TEST_F(ExportFlow, TheDialogIsSetUpAnewAndOpensOnTheEntryChosenBefore)
{
    // The first showing opens on entry 1. The second opens on 4, the entry the first export took,
    // while the file name starts empty each time.
    Export(QStringLiteral("first"), 4);
    Export(QStringLiteral("second"), 2);
    ASSERT_EQ(dialog.shown.size(), 2);
    for (const ExportDialog &shown : dialog.shown) {
        EXPECT_EQ(shown.DialogTitle, "Export as...");
        EXPECT_EQ(shown.Filter, "Excel file (*.xls)|*.xls|PDF File(*.pdf)|*.pdf|RTF File(*.rtf)|*.rtf|"
                                "Text File(*.txt)|*.txt|TIF File(*.tif)|*.tif|HTML File(*.html)|*.html");
        EXPECT_EQ(shown.InitDir, "/opt/quorvex");
        EXPECT_EQ(shown.FileName, "");
    }
    EXPECT_EQ(dialog.shown.at(0).FilterIndex, 1);
    EXPECT_EQ(dialog.shown.at(1).FilterIndex, 4);
}

TEST_F(ExportFlow, EachEntryWritesItsFormatUnderTheNameAsChosen)
{
    // Each entry's file must begin with its format's leading bytes. The text entry begins with the
    // sample's first block title.
    const struct {
        int filterIndex;
        QByteArray start;
    } cases[] = {
        {1, QByteArray::fromHex("D0CF11E0A1B11AE1")}, // a compound file
        {2, "%PDF-"},
        {3, "{\\rtf1"},
        {4, "Block One\n"},
        {5, QByteArray("II*\0", 4)},
        {6, "<!DOCTYPE html>"},
    };
    for (const auto &c : cases) {
        const QString name = QStringLiteral("report%1").arg(c.filterIndex);
        Export(name, c.filterIndex);
        EXPECT_TRUE(Read(folder.filePath(name)).startsWith(c.start)) << c.filterIndex;
    }
    EXPECT_TRUE(boxes.questions.isEmpty());
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// A name that ends in one of the six extensions, in any case, is written in its format whatever
// the entry; any other name in the entry's.
TEST_F(ExportFlow, ANameEndingInAnExtensionOfTheListWritesThatFormat)
{
    // The entry is overridden by a listed extension in any case. A name ending ".tiff" or
    // ".tif.bak", or the bare name "html", falls back to the entry.
    const struct {
        const char *name;
        int filterIndex;
        QByteArray start;
    } cases[] = {
        {"all.tif", 6, QByteArray("II*\0", 4)},
        {"all.PDF", 1, "%PDF-"},
        {"all.xls", 2, QByteArray::fromHex("D0CF11E0A1B11AE1")},
        {"all.rtf", 4, "{\\rtf1"},
        {"all.txt", 3, "Block One\n"},
        {"all.Html", 5, "<!DOCTYPE html>"},
        {"all.tiff", 2, "%PDF-"},
        {"all.tif.bak", 4, "Block One\n"},
        {"html", 2, "%PDF-"},
    };
    for (const auto &c : cases) {
        Export(QString::fromLatin1(c.name), c.filterIndex);
        EXPECT_TRUE(Read(folder.filePath(QString::fromLatin1(c.name))).startsWith(c.start)) << c.name;
    }
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(ExportFlow, CancelShowsTheErrorWithTheCancellationAndWritesNothing)
{
    // Cancel is shown as an error ending "Cancel was selected.", no question is asked and the
    // folder stays empty.
    dialog.cancel = true;
    Export(QStringLiteral("report.pdf"), 2);
    EXPECT_EQ(boxes.errors, QStringList{ErrorStart + QStringLiteral("Cancel was selected.")});
    EXPECT_TRUE(boxes.questions.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ExportFlow, AnExistingFileIsReplacedOnlyAfterYes)
{
    const QByteArray old = "the file that was there";
    // The old file is written again before each pass. No keeps its content, and Yes replaces it
    // with the sample's text export; the same question comes in both passes.
    for (const bool yes : {false, true}) {
        const QString path = folder.filePath(QStringLiteral("report.txt"));
        WriteFile(path, old);
        boxes.yes = yes;
        boxes.questions.clear();
        Export(QStringLiteral("report.txt"), 4);
        EXPECT_EQ(boxes.questions, QStringList{QStringLiteral("Quorvex|File ") + path +
                                               QStringLiteral(" exist overwrite it?")});
        EXPECT_EQ(Read(path), yes ? TextFileContent(SampleTable()) : old) << yes;
        EXPECT_TRUE(boxes.errors.isEmpty());
    }
}

TEST_F(ExportFlow, AFailedExportShowsTheErrorAndLeavesTheOldFile)
{
    const QByteArray old = "the file that was there";
    const QString description =
        QStringLiteral("A text of the report is longer than an Excel cell holds (32767 characters).");
    // fileSizeLimit caps how large the process may write a file, and RLIM_INFINITY sets no cap. At
    // 4096 bytes the PDF fails partway through.
    const struct {
        const char *what;
        const char *name;
        int filterIndex;
        ReportTable table;
        rlim_t fileSizeLimit;
        QString description; // empty for the system's own words
    } cases[] = {
        {"a text no Excel cell holds",
         "report.xls",
         1,
         {{QString(40000, QLatin1Char('x')), {}, {}, {}}},
         RLIM_INFINITY,
         description},
        {"a disk full halfway", "report.pdf", 2, SampleTable(), 4096, {}},
        {"a folder that is not there", "missing/report.pdf", 2, SampleTable(), RLIM_INFINITY, {}},
    };
    for (const auto &c : cases) {
        const QString path = folder.filePath(QLatin1String(c.name));
        // The old file is written only where its folder exists, so the missing-folder case has
        // nothing to compare.
        if (QFileInfo(path).dir().exists())
            WriteFile(path, old);
        boxes.errors.clear();
        {
            // The inner block keeps the size limit to the export alone, before the files are read
            // back.
            FileSizeLimit limit(c.fileSizeLimit);
            Export(QLatin1String(c.name), c.filterIndex, c.table);
        }
        ASSERT_EQ(boxes.errors.size(), 1) << c.what;
        const QString &error = boxes.errors.first();
        if (c.description.isEmpty()) {
            // An empty description takes the system's words. These are not fixed, so only the
            // prefix and some text after it are checked.
            EXPECT_TRUE(error.startsWith(ErrorStart) && error.size() > ErrorStart.size())
                << error.toStdString();
        } else {
            EXPECT_EQ(error, ErrorStart + c.description) << c.what;
        }
        if (QFileInfo(path).dir().exists()) {
            EXPECT_EQ(Read(path), old) << c.what;
        }
    }
    // Nothing left behind: neither a part of a file nor a temporary one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name),
              (QStringList{"report.pdf", "report.xls"}));
}

TEST_F(ExportFlow, AnEntryTheListLacksExportsNothing)
{
    // Entries 0 and 7 lie outside the six formats. Neither writes a file, and no error is shown.
    for (const int filterIndex : {0, 7}) {
        Export(QStringLiteral("report"), filterIndex);
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << filterIndex;
    }
    EXPECT_TRUE(boxes.errors.isEmpty());
}

} // namespace
