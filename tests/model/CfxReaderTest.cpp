/*
 * Tests the reader that loads a CFX template and then a document into the harness's model. Each
 * call returns a ReadResult whose Fits, outcome, line, reason and passedOver fields are checked
 * along with the values left in the model. The samples are always read template first, since the
 * document fills blocks and cells the template declared. The other cases write small files or hand
 * text straight to the reader to check how files are looked up, how lines end, how byte order
 * marks are handled, and how early ends and refused files are reported.
 */
#include "tests/support/ModelHarness.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Pairs a template with a document meant to be read after it, by name inside the sample folder.
struct Sample {
    const char *templateName;
    const char *documentName;
};
const Sample Samples[] = {{"QELT103.CFX", "PUMP1.QELT103"}, {"QELT200.CFX", "LINE2.QELT200"}};

// ASSERT_TRUE in a void helper returns only from the helper, so a failed open skips the write and
// the test goes on; the read that follows then fails and shows it.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(CfxReader, SamplesReadWithoutASkippedOrFailingLine)
{
    for (const Sample &sample : Samples) {
        // A fresh harness for each sample, so nothing from the previous template is carried into
        // the next read.
        ModelHarness h;
        const ReadResult read = h.reader.PRO_Leer_INIFIle(SamplePath(QLatin1String(sample.templateName)));
        // Fits alone is not enough: passedOver lists lines that were skipped without failing the
        // read, so both must be checked.
        EXPECT_TRUE(read.Fits()) << sample.templateName << " line " << read.line << ": "
                                 << read.reason.toStdString();
        EXPECT_TRUE(read.passedOver.isEmpty())
            << sample.templateName << " first " << read.passedOver.value(0);
        const ReadResult document =
            h.reader.PRO_Leer_DefaultFIle(SamplePath(QLatin1String(sample.documentName)));
        EXPECT_TRUE(document.Fits()) << sample.documentName << " line " << document.line << ": "
                                     << document.reason.toStdString();
        EXPECT_TRUE(document.passedOver.isEmpty()) << sample.documentName;
    }
}

TEST(CfxReader, SampleQelt103)
{
    ModelHarness h;
    // ASSERT rather than EXPECT, so the expectations below never run against a half-read model.
    ASSERT_TRUE(h.reader.PRO_Leer_INIFIle(SamplePath("QELT103.CFX")).Fits());
    ASSERT_TRUE(h.reader.PRO_Leer_DefaultFIle(SamplePath("PUMP1.QELT103")).Fits());
    const Declara_Quorvex &q = h.quorvex;
    EXPECT_EQ(q.Model.FieldCount, 4);
    EXPECT_EQ(q.Model.Fields(2).Cols, 8);
    EXPECT_EQ(q.Model.Fields(1).Cols, 3);
    EXPECT_EQ(h.Cell(1, 2, 2).Text, "2") << "a list value named in lower case";
    EXPECT_EQ(h.Cell(1, 3, 2).Text, "1") << "a list value named by its number";
    EXPECT_EQ(h.Cell(3, 5, 2).Text, "1:30") << "minutes in a TIME cell";
    EXPECT_EQ(h.Cell(2, 2, 8).Text, QString::fromUtf8("Temperature °C")) << "Windows-1252 text";
    EXPECT_EQ(h.Cell(2, 1, 3).Items(2).Text, "x0.1") << "the second list of a register takes its low byte";
    EXPECT_EQ(h.Cell(3, 5, 2).MaxValue, " 5999");
    // Row 0 of a block is where this test reads column widths; the template sets one width and the
    // document read afterwards overwrites it.
    EXPECT_EQ(h.Cell(1, 0, 1).Width, 1200) << "the document's widths replace the template's";
    EXPECT_EQ(q.HoldingBlockCount, 3);
    EXPECT_EQ(q.AlwaysBlockCount, 1);
    EXPECT_EQ(q.NotDownloadableCount, 2);
    // The control records each call as text in order, so this pins both the order of the calls and
    // the argument values the reader passed.
    EXPECT_EQ(h.control.calls, (QStringList{"FUN_Define_Timers(100, 0)", "FUN_Define_Timers(100, 500)",
                                            "Define_DB_Analogas(1, 160, true, 1)"}));
}

TEST(CfxReader, SampleQelt200OnK7290)
{
    ModelHarness h;
    ASSERT_TRUE(h.reader.PRO_Leer_INIFIle(SamplePath("QELT200.CFX")).Fits());
    const Declara_Quorvex &q = h.quorvex;
    EXPECT_EQ(q.Model.Controller, "K7290-32");
    // UBound is the highest index, so 7 means elements 0 to 7.
    ASSERT_EQ(q.DownloadBlocks.UBound(), 7);
    EXPECT_EQ(q.DownloadBlocks(6), (DownloadBlockRec{"40265", "40328", 2}));
    EXPECT_EQ(q.DownloadBlocks(3).BlockType, 1);
    EXPECT_TRUE(h.Cell(2, 8, 8).IsAscii);
    EXPECT_EQ(h.Cell(2, 8, 8).EndAddress, "40328");
    EXPECT_TRUE(h.Cell(5, 4, 2).IsList) << "a list on a low byte";
}

TEST(CfxReader, MissingFiles)
{
    ModelHarness h;
    // Preset to a nonzero count so the check below shows that even a template that is never found
    // resets AlwaysBlockCount to 0.
    h.quorvex.AlwaysBlockCount = 3;
    const QString path = QStringLiteral("/nonexistent/QELT9.CFX");
    const ReadResult read = h.reader.PRO_Leer_INIFIle(path);
    EXPECT_EQ(read.outcome, ReadResult::Outcome::FileMissing);
    // The template and document misses report different message styles; both values are checked
    // exactly.
    EXPECT_EQ(read.messageStyle, 16);
    EXPECT_EQ(read.reason,
              "The CFX file (" + path + ") was not found in: \r\n" + QCoreApplication::applicationDirPath());
    EXPECT_EQ(h.quorvex.AlwaysBlockCount, 0);
    const ReadResult document = h.reader.PRO_Leer_DefaultFIle(QStringLiteral("/nonexistent/A.QELT9"));
    EXPECT_FALSE(document.Fits());
    EXPECT_EQ(document.messageStyle, 64);
    EXPECT_TRUE(document.reason.startsWith("The default file was not found in: \r\n"));
}

TEST(CfxReader, NamesMatchWithoutRegardToCase)
{
    QTemporaryDir folder;
    // The file exists only under a lower-case name while an upper-case one is asked for; read.file
    // reports the name actually found on disk.
    QFile::copy(SamplePath("QELT103.CFX"), folder.filePath("qelt103.cfx"));
    ModelHarness h;
    const ReadResult read = h.reader.PRO_Leer_INIFIle(folder.filePath("QELT103.CFX"));
    EXPECT_TRUE(read.Fits());
    EXPECT_EQ(read.file, folder.filePath("qelt103.cfx"));
    EXPECT_EQ(h.quorvex.Model.FieldCount, 4);
}

TEST(CfxReader, LineFeedsAloneEndLines)
{
    QTemporaryDir folder;
    // Line feeds alone, with no carriage returns, still split the three lines.
    WriteFile(folder.filePath("LF.CFX"), "[CONFIGURATION_FIELDS]\nFIELD_1_DESC=A\nFIELD_1_RC=2,2\n");
    ModelHarness h;
    ASSERT_TRUE(h.reader.PRO_Leer_INIFIle(folder.filePath("LF.CFX")).Fits());
    EXPECT_EQ(h.quorvex.Model.FieldCount, 1);
    EXPECT_EQ(h.Block(1).Rows, 2);
}

TEST(CfxReader, AByteOrderMarkIsSkippedAndTheTextReadAsUtf8)
{
    ModelHarness h;
    // ReadTemplateText reads bytes in memory; the name given is what the result reports as its
    // file.
    const ReadResult read = h.reader.ReadTemplateText(
        "\xEF\xBB\xBF[CONFIGURATION_FIELDS]\r\nFIELD_1_DESC=Caf\xC3\xA9\r\n", QStringLiteral("T.CFX"));
    EXPECT_TRUE(read.Fits() && read.passedOver.isEmpty());
    EXPECT_EQ(h.quorvex.Model.FieldCount, 1) << "the first section is read";
    EXPECT_EQ(h.Block(1).Desc, QString::fromUtf8("Café"));
    const ReadResult document = h.reader.ReadDocumentText(
        "\xEF\xBB\xBF[Configuration_Default]\r\nFIELD_1=x\r\n", QStringLiteral("D.DOC"));
    EXPECT_TRUE(document.Fits() && document.passedOver.isEmpty());
    EXPECT_EQ(h.Block(1).ConfigValues(1), "x");
    // Only two of the three mark bytes: they are not taken as a mark, so they stay on the first
    // line, the header is not recognised, and CONTROLLER is never set.
    h.reader.ReadTemplateText("\xEF\xBB[HARDWARE]\r\nCONTROLLER=X\r\n", QStringLiteral("T.CFX"));
    EXPECT_EQ(h.quorvex.Model.Controller, "") << "a mark cut short is text of the first line";
}

TEST(CfxReader, AnEarlyEndSaysWhere)
{
    ModelHarness h;
    const ReadResult read = h.Template("; layout\n[CONFIGURATION_FIELDS]\nFIELD_1_DESC=A\nFIELD_1_RC=2,2\n"
                                       "[FIELD_1_COLUMNS]\nCOL_3_DESC=x\nFIELD_2_DESC=never read\n");
    EXPECT_EQ(read.outcome, ReadResult::Outcome::EndedEarly);
    EXPECT_EQ(read.file, "T.CFX");
    EXPECT_EQ(read.line, 6);
    EXPECT_EQ(read.reason, "Subscript out of range (3 is outside 0 to 2)");
    EXPECT_EQ(h.Block(1).Desc, "A") << "the lines before it stay applied";
}

TEST(CfxReader, LinesNotRecognisedArePassedOver)
{
    ModelHarness h;
    const ReadResult read =
        h.Template("KEY=before any section\n[NOTES]\nA=1\n[HARDWARE]\nCONTROLLER =X\n"
                   "  [CONFIGURATION_FIELDS]\nno equals sign\n=1\n   \n\n;c\nCONTROLLER=Y\n");
    EXPECT_TRUE(read.Fits());
    EXPECT_EQ(read.passedOver, (QList<int>{1, 3, 5, 6, 7, 8}));
    EXPECT_EQ(h.quorvex.Model.Controller, "Y") << "the header with leading blanks left the section as it was";
}

TEST(CfxReader, AFileBeyondTheSizeLimitIsNotRead)
{
    QTemporaryDir folder;
    QFile huge(folder.filePath("HUGE.CFX"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Only the size counts here: the file is sparse and one byte over the limit, and it is refused
    // before any line is read, so the reported line is 0.
    ASSERT_TRUE(huge.resize(MaxFileBytes + 1)); // sparse: nothing is written
    huge.close();
    ModelHarness h;
    const ReadResult read = h.reader.PRO_Leer_INIFIle(huge.fileName());
    EXPECT_EQ(read.outcome, ReadResult::Outcome::EndedEarly);
    EXPECT_EQ(read.line, 0);
    EXPECT_EQ(read.reason, "The file is larger than 8 MiB");
}

TEST(CfxReader, AFileThatIsNoRegularFileIsNotRead)
{
    QTemporaryDir folder;
    const QString endless = folder.filePath("ENDLESS.CFX");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    ModelHarness h;
    const ReadResult read = h.reader.PRO_Leer_INIFIle(endless);
    EXPECT_EQ(read.outcome, ReadResult::Outcome::EndedEarly);
    EXPECT_EQ(read.line, 0);
    EXPECT_EQ(read.reason, "The file is not a regular file (a device, pipe or socket)");
}
