// File, Save As over real files: the name chosen and the file written, the shown block's widths,
// a cancelled dialog, the protected DEFAULT document and a failed write.
#include "DocumentCommands.h"
#include "WritesRefused.h"

namespace
{

// Fixture with PUMP1 read over the QELT103 template and marked modified, so each test can see
// whether a save cleared the mark.
class SaveAs : public DocumentCommandsTest
{
protected:
    void SetUp() override
    {
        DocumentCommandsTest::SetUp();
        ReadSample(QStringLiteral("QELT103.CFX"), QStringLiteral("PUMP1.QELT103"));
        document.PRO_Title_Modified();
    }

    // Queues this name as the Save As dialog's answer, then runs the command and returns its
    // result.
    SaveAsResult SaveAsName(const QString &FileName)
    {
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{FileName});
        return saveAs.MNU_Saveas_Click();
    }

    // The names, the title and the modified mark as they stand.
    QString Known() const
    {
        // Joins the names, title and mark into one string, so a single comparison shows that a
        // failed or cancelled save changed none of them.
        return document.Names.DocDir + '|' + document.Names.DocName + '|' + document.Names.DocExt + '|' +
               view.title + (document.Modified ? "|modified" : "");
    }
};

TEST_F(SaveAs, WritesTheFileChosenAndThenTakesItsName)
{
    const struct {
        const char *typed;
        const char *written;
        const char *names;
    } cases[] = {
        {"Pump2.qelt103", "Pump2.qelt103", "PUMP2|QELT103|pump2.qelt103 - Quorvex"},
        // Without an extension the document's own is added, so the title names the file written.
        {"pump3", "pump3.QELT103", "pump3|QELT103|pump3.qelt103 - Quorvex"},
        {"PUMP.A.QELT200", "PUMP.A.QELT200", "PUMP|A.QELT200|pump.a.qelt200 - Quorvex"},
    };
    for (const auto &c : cases) {
        // A successful save clears the mark, so each row marks the document modified again to
        // prove that the save clears it.
        document.PRO_Title_Modified();
        dialogs.shown.clear();
        view.calls.clear();
        const QString folder = programFolder.path() + '/';
        ASSERT_EQ(SaveAsName(folder + c.typed), SaveAsResult::Saved) << c.typed;
        // Every row writes the same model, so each file must match the one fixture byte for byte,
        // whatever its name.
        EXPECT_EQ(FileBytes(folder + c.written), FileBytes(FixturePath("PUMP1_written.QELT103"))) << c.typed;
        // A typed extension is upper-cased together with the name, while "pump3" keeps its case
        // and takes QELT103.
        EXPECT_EQ(Known(), folder + '|' + c.names) << c.typed;
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].DialogTitle, "Save as");
        EXPECT_EQ(dialogs.shown[0].FilterIndex, 1);
        // The window is disabled while the file is written.
        EXPECT_EQ(view.calls.first(), "Disabled");
        EXPECT_EQ(view.calls.last(), "Enabled");
        EXPECT_EQ(Panel(4), "");
    }
    // The dialog offers the document's own extension.
    EXPECT_EQ(dialogs.shown[0].Filter, "QELT103 Configuration (*.QELT103)|*.QELT103|");
    EXPECT_EQ(dialogs.shown[0].DefaultExt, "QELT103");
    EXPECT_FALSE(document.SaveFailed);
}

TEST_F(SaveAs, TheShownBlockTakesTheSettingsGridWidths)
{
    // Block 3 is the shown one. Grid column c gets width 1000 + c, which must land in model column
    // c + 1 because model columns count from 1.
    Declara.CurrentField = 3;
    const int columns = Declara.Model.Fields(3).Cols;
    for (int c = 0; c < columns; ++c)
        view.settingsWidths << 1000 + c;
    const qint16 otherBlockWidth = Declara.Model.Fields(1).Cells(0, 1).Width;
    ASSERT_EQ(SaveAsName(Program("PUMP2.QELT103")), SaveAsResult::Saved);
    for (int c = 1; c <= columns; ++c)
        EXPECT_EQ(Declara.Model.Fields(3).Cells(0, c).Width, 1000 + c - 1);
    // Only the shown block takes the grid widths; block 1 keeps what it had.
    EXPECT_EQ(Declara.Model.Fields(1).Cells(0, 1).Width, otherBlockWidth);
    EXPECT_TRUE(FileBytes(Program("PUMP2.QELT103")).contains("COL_1_WIDTH=1000\r\n"));

    // A grid with fewer columns than the block gives the widths it has; the save goes on.
    const qint16 lastWidth = Declara.Model.Fields(3).Cells(0, columns).Width;
    // With one grid width, model column 1 becomes 900 and the remaining columns, up to the last,
    // keep their widths.
    view.settingsWidths = {900};
    ASSERT_EQ(SaveAsName(Program("PUMP3.QELT103")), SaveAsResult::Saved);
    EXPECT_EQ(Declara.Model.Fields(3).Cells(0, 1).Width, 900);
    EXPECT_EQ(Declara.Model.Fields(3).Cells(0, columns).Width, lastWidth);
}

// Any failure before the write is a failed save, so that no prompt goes on as if it had saved.
TEST_F(SaveAs, AWidthBeyondSixteenBitsFailsTheSave)
{
    // 40000 does not fit in qint16, whose top is 32767, so copying the widths fails before any
    // file is opened and the notice ends in Overflow.
    view.settingsWidths = {40000};
    const QString before = Known();
    EXPECT_EQ(SaveAsName(Program("PUMP2.QELT103")), SaveAsResult::Failed);
    EXPECT_FALSE(QFile::exists(Program("PUMP2.QELT103")));
    EXPECT_EQ(Known(), before);
    EXPECT_TRUE(document.SaveFailed);
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(
        standardBox.notices,
        QStringList{"Can't Save file : path/file error or directory is read only.\n\rExtra info: Overflow"});
}

TEST_F(SaveAs, ACancelledDialogWritesNothingAndKeepsTheDocument)
{
    const QString before = Known();
    document.SaveFailed = true;
    // Both a cancelled dialog and a blank name count as cancelling. SaveFailed starts true to show
    // that a cancel leaves it untouched.
    for (const std::optional<ScriptedFileDialogs::Choice> &answer :
         {std::optional<ScriptedFileDialogs::Choice>(), std::optional(ScriptedFileDialogs::Choice{"  "})}) {
        dialogs.answers.push_back(answer);
        EXPECT_EQ(saveAs.MNU_Saveas_Click(), SaveAsResult::Cancelled);
    }
    EXPECT_EQ(Known(), before);
    EXPECT_TRUE(document.SaveFailed) << "left as it was";
    EXPECT_TRUE(view.enabled);
    // The folder holds only the samples copied in SetUp, so nothing was written.
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::Files).size(), 5);
}

TEST_F(SaveAs, ADefaultFileThatExistsInAnyCaseIsNotOverwritten)
{
    // The DEFAULT name is matched without regard to case: an existing Default.qelt103 blocks
    // DEFAULT.QELT103, its contents stay "kept", and no second file appears.
    QFile existing(Program("Default.qelt103"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    const QString before = Known();

    EXPECT_EQ(SaveAsName(Program("DEFAULT.QELT103")), SaveAsResult::Failed);

    EXPECT_EQ(FileBytes(Program("Default.qelt103")), "kept");
    EXPECT_FALSE(QFile::exists(Program("DEFAULT.QELT103")));
    EXPECT_EQ(Known(), before);
    EXPECT_TRUE(document.SaveFailed);
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "Default file can't be overwritted!");
    EXPECT_EQ(msgb.shown[0].style, 64);
    // The refusal marks panel 1 READ ONLY and goes through the tool's message box, not the
    // platform's notice.
    EXPECT_EQ(Panel(1), "READ ONLY");
    EXPECT_EQ(Panel(4), "");
    EXPECT_TRUE(view.enabled);
    EXPECT_TRUE(standardBox.notices.isEmpty());
}

TEST_F(SaveAs, ANewDefaultFileIsWrittenAndMarkedButStaysEditable)
{
    // "default" takes the document's extension and is written because no such file exists yet.
    // Panel 1 shows READ ONLY, yet ReadOnlyDoc stays false, so editing goes on.
    EXPECT_EQ(SaveAsName(Program("default")), SaveAsResult::Saved);
    EXPECT_TRUE(QFile::exists(Program("default.QELT103")));
    EXPECT_EQ(view.title, "default.qelt103 - Quorvex");
    EXPECT_EQ(Panel(1), "READ ONLY");
    EXPECT_FALSE(document.ReadOnlyDoc);
    EXPECT_TRUE(msgb.shown.empty());

    // Any other name takes the mark away again.
    EXPECT_EQ(SaveAsName(Program("PUMP2.QELT103")), SaveAsResult::Saved);
    EXPECT_EQ(Panel(1), "");
}

TEST_F(SaveAs, AFailedWriteKeepsTheOldFileTheNamesAndTheTitle)
{
    QFile old(Program("PUMP2.QELT103"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Configuration_Default]\r\nFIELD_1=old\r\n");
    old.close();
    const QByteArray oldBytes = FileBytes(Program("PUMP2.QELT103"));
    const QString before = Known();

    SaveAsResult result;
    {
        // Writes are refused only inside this scope, so the checks below can read the files again.
        WritesRefused refused;
        result = SaveAsName(Program("PUMP2.QELT103"));
    }

    EXPECT_EQ(result, SaveAsResult::Failed);
    EXPECT_EQ(FileBytes(Program("PUMP2.QELT103")), oldBytes);
    EXPECT_EQ(Known(), before);
    EXPECT_TRUE(document.SaveFailed);
    EXPECT_TRUE(view.enabled);
    ASSERT_EQ(standardBox.notices.size(), 1);
    const QString notice = standardBox.notices[0];
    EXPECT_TRUE(
        notice.startsWith("Can't Save file : path/file error or directory is read only.\n\rExtra info: "))
        << notice.toStdString();
    // 12 is the length of "Extra info: ", so the notice must carry text after it.
    EXPECT_GT(notice.size(), notice.indexOf("Extra info: ") + 12) << "the platform's reason follows";
    // Panel 4 keeps the progress line of the save that failed.
    EXPECT_EQ(Panel(4), "Saving file PUMP2.QELT103 ...");
    EXPECT_TRUE(msgb.shown.empty());
}

} // namespace
