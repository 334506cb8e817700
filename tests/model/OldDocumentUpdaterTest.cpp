/*
 * Checks the rewriting of a document in an older layout into one the current template reads.
 * UpdatedDocumentText maps the document line by line. It swaps block 1 and block 2 section headers
 * and FIELD_ lines, drops width sections, and ends with fixed width sections chosen by the
 * extension. PRO_Update_Old_File finds the document from a base path and extension and returns the
 * new bytes and an error text, without writing any file. The sample test compares the output with
 * a stored file, then reads it over the template to show it fits.
 */
#include "model/writing/OldDocumentUpdater.h"
#include "tests/support/ModelHarness.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The width sections that end every output for extensions other than QELT103C. Blank lines in it
// end with CR CR LF.
const QByteArray OtherModelsWidths =
    "[Default_1_Columns]\r\nCOL_1_WIDTH=1100\r\nCOL_2_WIDTH=800\r\nCOL_3_WIDTH=4415\r\n"
    "\r\r\n[Default_2_Columns]\r\nCOL_1_WIDTH=345\r\nCOL_2_WIDTH=555\r\n"
    "COL_3_WIDTH=495\r\nCOL_4_WIDTH=495\r\nCOL_5_WIDTH=495\r\nCOL_6_WIDTH=555\r\n"
    "COL_7_WIDTH=1115\r\nCOL_8_WIDTH=2625\r\n\r\r\n[Default_3_Columns]\r\n"
    "COL_1_WIDTH=1100\r\nCOL_2_WIDTH=800\r\nCOL_3_WIDTH=4415\r\n\r\r\n"
    "[Default_4_Columns]\r\nCOL_1_WIDTH=1100\r\nCOL_2_WIDTH=800\r\n"
    "COL_3_WIDTH=675\r\nCOL_4_WIDTH=1695\r\n";

} // namespace

TEST(OldDocumentUpdater, SampleGivesTheGoldenFileAndThenFits)
{
    // A temporary folder lets the test show that the chosen document is left unchanged and that no
    // file is added.
    QTemporaryDir folder;
    // The document on disk is in lower case; File Open names it in upper case.
    ASSERT_TRUE(QFile::copy(SamplePath("OLDPLANT.QELT103"), folder.filePath("oldplant.qelt103")));
    const QByteArray input = FileBytes(folder.filePath("oldplant.qelt103"));

    ModelHarness before;
    ASSERT_TRUE(before.reader.PRO_Leer_INIFIle(SamplePath("QELT103.CFX")).Fits());
    EXPECT_FALSE(before.reader.PRO_Leer_DefaultFIle(folder.filePath("oldplant.qelt103")).Fits())
        << "the older layout does not fit";

    const QString base = folder.filePath("OLDPLANT");
    QByteArray updated;
    // An empty error text means success, and updated receives the rewritten bytes.
    ASSERT_EQ(PRO_Update_Old_File(base, "QELT103", updated), QString());
    EXPECT_EQ(updated, FileBytes(FixturePath("OLDPLANT_Updated.QELT103")));
    // The updated name is built from the base and extension with "_Updated", for example OLDPLANT
    // and QELT103 giving OLDPLANT_Updated.QELT103. It does not come from the lower-case name on
    // disk.
    EXPECT_EQ(UpdatedDocumentPath(base, "QELT103"), folder.filePath("OLDPLANT_Updated.QELT103"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"oldplant.qelt103"})
        << "the chosen document is not changed, and nothing is written";
    EXPECT_EQ(FileBytes(folder.filePath("oldplant.qelt103")), input);

    ModelHarness after;
    ASSERT_TRUE(after.reader.PRO_Leer_INIFIle(SamplePath("QELT103.CFX")).Fits());
    const ReadResult read = after.reader.ReadDocumentText(updated, UpdatedDocumentPath(base, "QELT103"));
    EXPECT_TRUE(read.Fits()) << read.line << ": " << read.reason.toStdString();
    // An empty passedOver means every line of the rewritten document was taken up by the reader.
    EXPECT_TRUE(read.passedOver.isEmpty());
    EXPECT_EQ(after.Cell(2, 1, 7).Text, "LT101") << "the channels moved to block 2";
    EXPECT_EQ(after.Cell(1, 5, 3).Text, "Uses the DEFAULT_MODE jumper") << "a row line is never dropped";
    EXPECT_EQ(after.Cell(2, 0, 8).Width, 2625);

    // A second run over the same unchanged input must give identical bytes.
    QByteArray again;
    ASSERT_EQ(PRO_Update_Old_File(base, "QELT103", again), QString());
    EXPECT_EQ(again, updated) << "a second run, same output";
}

TEST(OldDocumentUpdater, LineRules)
{
    // Only a whole bracket line or a FIELD_1= or FIELD_2= line with content is mapped. For
    // example, "[field_2_default]" becomes "[FIELD_1_DEFAULT]". A trailing blank, a missing "]",
    // an empty FIELD_1= line or a "; old" tail leaves the line as written.
    const struct {
        const char *line;
        const char *written; // null: dropped
    } cases[] = {
        {"[Field_1_Default]", "[FIELD_2_DEFAULT]"},
        {"[field_2_default]", "[FIELD_1_DEFAULT]"},
        {"[FIELD_1_COLUMNS]", "[FIELD_2_COLUMNS]"},
        {"[Field_2_Columns]", "[FIELD_1_COLUMNS]"},
        {"[Field_1_Default] ", "[Field_1_Default] "},
        {"[FIELD_1_", "[FIELD_1_"},
        {"FIELD_1=", "FIELD_1="},
        {"FIELD_1=,channel setup,yes,descriptions are stored offline only",
         "FIELD_2=,Channel Setup,Yes,Descriptions are stored offline only"},
        {"FIELD_2=,Output Setup,Yes,Descriptions are stored offline only",
         "FIELD_1=,Output Setup,Yes,Descriptions are stored offline only"},
        {"FIELD_2=,Output Setup,Yes,Descriptions are stored offline only ; old",
         "FIELD_2=,Output Setup,Yes,Descriptions are stored offline only ; old"},
        {"ROW_1=a,DEFAULT_MODE,PULSE_WIDTH", "ROW_1=a,DEFAULT_MODE,PULSE_WIDTH"},
        {"   ", "   "},
        {"", ""},
    };
    for (const auto &c : cases) {
        // Each case is one CR LF line, and the output must be that line, mapped, followed by the
        // fixed widths.
        const QByteArray output = UpdatedDocumentText(QByteArray(c.line) + "\r\n", "QELT103");
        const QByteArray expected =
            c.written ? QByteArray(c.written) + "\r\n" + OtherModelsWidths : OtherModelsWidths;
        EXPECT_EQ(output, expected) << c.line;
    }
}

// A UTF-8 byte order mark before the first header is not copied, and the header after it is still
// mapped.
TEST(OldDocumentUpdater, AByteOrderMarkIsSkipped)
{
    EXPECT_TRUE(UpdatedDocumentText("\xEF\xBB\xBF[Field_1_Default]\r\nROW_1=x\r\n", "QELT103")
                    .startsWith("[FIELD_2_DEFAULT]\r\nROW_1=x\r\n"));
}

TEST(OldDocumentUpdater, OnlyWidthSectionsAreDropped)
{
    // Inside a Default_..._Columns section, the header and its width keys go, whatever their case
    // or spacing and even with "#" for the number. Comments and blank lines there stay.
    // COL_1_WIDTH under a Field section stays, and LF-only lines come out with CR LF.
    const QByteArray input =
        "[Field_3_Default]\r\nROW_1=1\r\nCOL_1_WIDTH=5\r\n[Default_3_Columns]\r\nCOL_1_WIDTH=5\r\n"
        " COL_2_WIDTH =6\r\n; widths\r\n\r\n[Default_#_Columns]\r\ncol_1_width=1\r\n"
        "[Field_4_Default]\nROW_2=x_WIDTH\n";
    const QByteArray expected = "[Field_3_Default]\r\nROW_1=1\r\nCOL_1_WIDTH=5\r\n; widths\r\n\r\n"
                                "[Field_4_Default]\r\nROW_2=x_WIDTH\r\n";
    EXPECT_EQ(UpdatedDocumentText(input, "QELT200"), expected + OtherModelsWidths);
}

TEST(OldDocumentUpdater, LastWidthsDependOnTheModel)
{
    const struct {
        const char *ext;
        bool qelt103c;
    } cases[] = {
        {"QELT103C", true}, {" qelt103c ", true}, {"QELT103", false}, {"QELT200", false}, {"", false}};
    // The extension is trimmed and compared without case. QELT103C ends with a three-width last
    // section; any other extension, empty included, ends with a four-width one.
    for (const auto &c : cases) {
        const QByteArray output = UpdatedDocumentText(QByteArray(), QLatin1String(c.ext));
        const QByteArray tail = c.qelt103c ? "COL_2_WIDTH=800\r\nCOL_3_WIDTH=4415\r\n"
                                           : "COL_2_WIDTH=800\r\nCOL_3_WIDTH=675\r\nCOL_4_WIDTH=1695\r\n";
        EXPECT_TRUE(output.endsWith("[Default_4_Columns]\r\nCOL_1_WIDTH=1100\r\n" + tail)) << c.ext;
    }
    EXPECT_EQ(UpdatedDocumentText(QByteArray(), "QELT103"), OtherModelsWidths) << "an empty input";
}

TEST(OldDocumentUpdater, AMissingInputIsAnError)
{
    QTemporaryDir folder;
    QByteArray updated;
    // A missing document gives a non-empty error text and leaves updated empty.
    EXPECT_FALSE(PRO_Update_Old_File(folder.filePath("NONE"), "QELT103", updated).isEmpty());
    EXPECT_TRUE(updated.isEmpty());
}
