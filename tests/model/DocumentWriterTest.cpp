/*
 * Tests writing a model back out as a document. DocumentText builds the bytes;
 * FUN_Write_Configuration_File writes them to a path, returns an error text that is empty on
 * success, and sets saveFailed. The round trips compare the output with golden files byte for byte
 * and then read it back against a fresh template. Other cases check how separators and line breaks
 * in values become blanks, how list cells are written by their item text, and that a failed save
 * leaves the existing file as it was.
 */
#include "model/writing/DocumentWriter.h"
#include "tests/support/ModelHarness.h"
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// Block 1 of 1 row and 3 columns, the third a list (0)Off,(1)On,(2)Off,(3)(empty).
ModelHarness &WithListBlock(ModelHarness &h)
{
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a helper that returns a value.
    // The messages belong to address 40003, the third cell of ROW_1, which makes that column a
    // list.
    EXPECT_TRUE(
        h.Template("[CONFIGURATION_COLUMNS]\nCONFIGURATION_NC=2\n[CONFIGURATION_FIELDS]\nFIELD_1_DESC=A\n"
                   "FIELD_1_RC=1,3\n[FIELD_1_CONFIGURATION]\nROWADDRESS_1=40001,40002,40003\n"
                   "[FIELD_1_MESSAGES]\nADDRESS_40003=(0)Off,(1)On,(2)Off,(3)\n")
            .Fits());
    return h;
}

QByteArray WrittenRow(ModelHarness &h)
{
    // Every row line ends with CRLF, so the row runs from "ROW_1=" to the next CRLF.
    const QByteArray text = DocumentText(h.quorvex.Model);
    const qsizetype start = text.indexOf("ROW_1=");
    return text.mid(start, text.indexOf("\r\n", start) - start);
}

} // namespace

TEST(DocumentWriter, RoundTripOfTheSamples)
{
    const struct {
        const char *templateName, *documentName, *golden;
    } samples[] = {{"QELT103.CFX", "PUMP1.QELT103", "PUMP1_written.QELT103"},
                   {"QELT200.CFX", "LINE2.QELT200", "LINE2_written.QELT200"}};
    for (const auto &sample : samples) {
        ModelHarness first;
        ASSERT_TRUE(first.reader.PRO_Leer_INIFIle(SamplePath(sample.templateName)).Fits());
        ASSERT_TRUE(first.reader.PRO_Leer_DefaultFIle(SamplePath(sample.documentName)).Fits());
        QTemporaryDir folder;
        const QString path = folder.filePath(sample.documentName);
        bool saveFailed = false;
        // An empty error text means the save succeeded.
        ASSERT_EQ(FUN_Write_Configuration_File(first.quorvex.Model, path, saveFailed), QString());
        EXPECT_FALSE(saveFailed);
        EXPECT_EQ(FileBytes(path), FileBytes(FixturePath(sample.golden))) << sample.documentName;
        ModelHarness second;
        ASSERT_TRUE(second.reader.PRO_Leer_INIFIle(SamplePath(sample.templateName)).Fits());
        const ReadResult again = second.reader.PRO_Leer_DefaultFIle(path);
        EXPECT_TRUE(again.Fits() && again.passedOver.isEmpty()) << again.reason.toStdString();
        // Equal models after reading back show the written document loses nothing for these
        // samples.
        EXPECT_TRUE(second.quorvex.Model == first.quorvex.Model) << sample.documentName;
    }
}

TEST(DocumentWriter, SeparatorsInValuesReadBackAsBlanksInTheirPlace)
{
    ModelHarness edited;
    ASSERT_TRUE(edited.reader.PRO_Leer_INIFIle(SamplePath("QELT103.CFX")).Fits());
    ASSERT_TRUE(edited.reader.PRO_Leer_DefaultFIle(SamplePath("PUMP1.QELT103")).Fits());
    ModelRec expected = edited.quorvex.Model;
    const struct {
        int block, row, col;
        const char *text, *readBack;
    } texts[] = {{1, 1, 3, "A,B", "A B"}, {1, 2, 3, "A;B", "A B"}, {2, 2, 8, "a,;b\r\nc", "a  b  c"}};
    for (const auto &t : texts) {
        edited.Cell(t.block, t.row, t.col).Text = QLatin1String(t.text);
        expected.Fields(t.block).Cells(t.row, t.col).Text = QLatin1String(t.readBack);
    }
    edited.Block(1).ConfigValues(4) = "Notes; see page 2, below";
    expected.Fields(1).ConfigValues(4) = "Notes  see page 2  below";

    ModelHarness reopened;
    ASSERT_TRUE(reopened.reader.PRO_Leer_INIFIle(SamplePath("QELT103.CFX")).Fits());
    const ReadResult read =
        reopened.reader.ReadDocumentText(DocumentText(edited.quorvex.Model), QStringLiteral("D.QELT103"));
    EXPECT_TRUE(read.Fits() && read.passedOver.isEmpty()) << read.line << ": " << read.reason.toStdString();
    EXPECT_TRUE(reopened.quorvex.Model == expected);
}

TEST(DocumentWriter, EdgeCases)
{
    ModelHarness empty;
    // With nothing in the model, only the section header and a closing blank line are written.
    EXPECT_EQ(DocumentText(empty.quorvex.Model), "[Configuration_Default]\r\n\r\n");

    const struct {
        const char *texts[3];
        const char *row;
    } rows[] = {
        {{"12", "x", "1"}, "ROW_1=12,x,On"},
        {{"", "", "9"}, "ROW_1=,,9"},
        {{"", "", "2"}, "ROW_1=,,Off"},
        {{"", "", "3"}, "ROW_1=,,"},
        {{"", "", "abc"}, "ROW_1=,,Off"},
        {{"a\r\nb", "c\nd", "1"}, "ROW_1=a  b,c d,On"},
        {{"a,b", "x;y", "0"}, "ROW_1=a b,x y,Off"},
    };
    for (const auto &c : rows) {
        ModelHarness h;
        WithListBlock(h);
        for (int col = 1; col <= 3; ++col)
            h.Cell(1, 1, col).Text = QString::fromLatin1(c.texts[col - 1]);
        EXPECT_EQ(WrittenRow(h), c.row);
    }

    ModelHarness h;
    WithListBlock(h);
    // The template sets two config columns, so FIELD_1 gets two empty values and one comma. Widths
    // are written as stored, including -1, and an unset width is written as 0.
    h.quorvex.Model.FieldCount = 1;
    h.Cell(1, 0, 1).Width = -1;
    const QByteArray text = DocumentText(h.quorvex.Model);
    EXPECT_TRUE(text.startsWith("[Configuration_Default]\r\nFIELD_1=,\r\n\r\n"))
        << "fewer values than columns";
    EXPECT_TRUE(text.contains("[Default_1_Columns]\r\nCOL_1_WIDTH=-1\r\nCOL_2_WIDTH=0\r\n"));
    h.Block(1).ConfigValues.Redim(3);
    h.Block(1).ConfigValues(1) = "line\rbreak";
    // ConfigColumnCount, not the size of ConfigValues, sets how many values are written: 0 writes
    // none, and 1 writes the first value with its CR turned into a blank.
    h.quorvex.Model.ConfigColumnCount = 0;
    EXPECT_TRUE(DocumentText(h.quorvex.Model).startsWith("[Configuration_Default]\r\nFIELD_1=\r\n\r\n"));
    h.quorvex.Model.ConfigColumnCount = 1;
    EXPECT_TRUE(
        DocumentText(h.quorvex.Model).startsWith("[Configuration_Default]\r\nFIELD_1=line break\r\n"));
}

// A folder with an older document in it.
struct OldDocument {
    // The members are initialised in the order they are declared (folder, path, old) before this
    // body runs, so path and old are ready when the file is written.
    OldDocument()
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("PLANT.QELT103");
    const QByteArray old = "[Configuration_Default]\r\nFIELD_1=old\r\n";
};

TEST(DocumentWriter, AFailedSaveLeavesTheOldFileIntact)
{
    ModelHarness h;
    WithListBlock(h);
    OldDocument document;

    // A value that cannot be looked up stops the writing before the file is touched.
    h.Cell(1, 1, 3).Text = "1e20";
    // "1e20" cannot be looked up in the list, so the writer returns "Overflow" before opening the
    // file.
    bool saveFailed = false;
    EXPECT_EQ(FUN_Write_Configuration_File(h.quorvex.Model, document.path, saveFailed), "Overflow");
    EXPECT_TRUE(saveFailed);
    EXPECT_EQ(FileBytes(document.path), document.old);
    h.Cell(1, 1, 3).Text = "1";

    // A file system that takes only part of the text (here a file-size limit, which binds root too).
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ is ignored so that going over the size limit makes the write report an error instead
    // of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    // A limit of 16 bytes lets the write start and then stops it partway.
    setrlimit(RLIMIT_FSIZE, &small);
    saveFailed = false;
    const QString error = FUN_Write_Configuration_File(h.quorvex.Model, document.path, saveFailed);
    // The limit and the handler are restored straight after the call and before any expectation,
    // so gtest's own output is not cut short.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(saveFailed);
    EXPECT_EQ(FileBytes(document.path), document.old);

    // A path whose folder is a file.
    saveFailed = false;
    // A path under a regular file cannot be created.
    EXPECT_FALSE(
        FUN_Write_Configuration_File(h.quorvex.Model, document.path + "/B.QELT103", saveFailed).isEmpty());
    EXPECT_TRUE(saveFailed);
}

TEST(DocumentWriter, ASaveIntoAReadOnlyFolderFails)
{
    ModelHarness h;
    WithListBlock(h);
    OldDocument document;
    ASSERT_TRUE(QFile::setPermissions(document.folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Whether the process can still write to the folder is checked with access, since root can.
    const bool folderRefusesWrites = access(document.folder.path().toLocal8Bit().constData(), W_OK) != 0;
    bool saveFailed = false;
    const QString error = FUN_Write_Configuration_File(h.quorvex.Model, document.path, saveFailed);
    // Permissions are restored before the possible skip, so QTemporaryDir can still remove the
    // folder.
    QFile::setPermissions(document.folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!folderRefusesWrites)
        GTEST_SKIP()
            << "root writes into a read-only folder; AFailedSaveLeavesTheOldFileIntact covers failed saves";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(saveFailed);
    EXPECT_EQ(FileBytes(document.path), document.old);
}
