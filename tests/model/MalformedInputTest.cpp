#include "tests/support/ModelHarness.h"
#include <gtest/gtest.h>

namespace
{

// Gives head followed by times copies of line, and each copy has every "#" replaced by its number
// counting from 1. For example, "FIELD_#_RC=999,99\r\n" twelve times gives FIELD_1 to FIELD_12
// after the header. The line is copied first because replace changes the array it is called on.
QByteArray Repeated(const QByteArray &line, int times, const QByteArray &head)
{
    QByteArray bytes = head;
    for (int i = 1; i <= times; ++i)
        bytes += QByteArray(line).replace("#", QByteArray::number(i));
    return bytes;
}

// One expected failure: the bytes to read, which file's reading ends, at which line, and a text
// the reason must contain.
struct BrokenFile {
    const char *what;
    QByteArray templateBytes;
    QByteArray documentBytes; // read after the template when not empty
    bool documentEnds;        // else the template reading ends (or, with line 0, nothing ends)
    int line;
    const char *reason;
};

} // namespace

TEST(MalformedInput, EachBrokenFileEndsWithItsReasonAndLine)
{
    // The sample template, which the first two cases cut short or rewrite with LF line ends.
    const QByteArray qelt103 = FileBytes(SamplePath("QELT103.CFX"));
    const QByteArray blocks = "[CONFIGURATION_FIELDS]\r\n";
    const BrokenFile cases[] = {
        {"truncated template", qelt103.left(qelt103.indexOf("FIELD_2_DESC") + 8),
         FileBytes(SamplePath("PUMP1.QELT103")), true, 17,
         "A row of block 2 has more values than the block has columns"},
        {"LF-only template", QByteArray(qelt103).replace("\r\n", "\n"),
         FileBytes(SamplePath("PUMP1.QELT103")), false, 0, ""},
        {"huge table", blocks + "FIELD_1_RC=32767,32767\r\n", {}, false, 2, "more than 1000000 cells in all"},
        {"huge tables in all", Repeated("FIELD_#_RC=999,99\r\n", 12, blocks), {}, false, 12, "1000000 cells"},
        {"row count beyond 16 bits", blocks + "FIELD_1_RC=99999,2\r\n", {}, false, 2, "Overflow"},
        {"huge register store",
         "[PORT_CONFIGURATION]\r\nHOLDINGREGISTERS=65537\r\n",
         {},
         false,
         2,
         "HOLDINGREGISTERS must lie in 0 to 65536"},
        {"negative table", blocks + "FIELD_1_RC=-1,5\r\n", {}, false, 2, "negative number of rows"},
        {"negative column count",
         "[CONFIGURATION_COLUMNS]\r\nCONFIGURATION_NC=-3\r\n",
         {},
         false,
         2,
         "negative"},
        {"negative register store",
         "[PORT_CONFIGURATION]\r\nHOLDINGREGISTERS=-5\r\n",
         {},
         false,
         2,
         "HOLDINGREGISTERS"},
        {"block above 100", blocks + "FIELD_101_DESC=x\r\n", {}, false, 2, "101 is outside 0 to 100"},
        {"block section above 100",
         "[FIELD_200_COLUMNS]\r\nCOL_1_DESC=x\r\n",
         {},
         false,
         2,
         "200 is outside 0 to 100"},
        {"more than 100 blocks",
         Repeated("FIELD_1_DESC=#\r\n", 101, blocks),
         {},
         false,
         102,
         "at most 100 blocks"},
        {"layout before the block size",
         "[FIELD_1_CONFIGURATION]\r\nROWADDRESS_1=40001\r\n",
         {},
         false,
         2,
         "Block 1 has no table"},
        {"row beyond the table",
         blocks + "FIELD_1_RC=1,1\r\n[FIELD_1_CONFIGURATION]\r\nROWADDRESS_2=1\r\n",
         {},
         false,
         4,
         "2 is outside 0 to 1"},
        {"negative document row", blocks + "FIELD_1_RC=1,1\r\n", "[Field_1_Default]\r\nROW_-1=5\r\n", true, 2,
         "-1 is outside 0 to 1"},
        {"document row beyond its block", blocks + "FIELD_1_RC=1,1\r\n", "[Field_1_Default]\r\nROW_2=5\r\n",
         true, 2, "A row of block 1 lies beyond the block's last row, 1"},
        {"document block out of range", blocks, "\r\n[Field_101_Default]\r\nROW_1=5\r\n", true, 3,
         "101 is outside"},
        {"width that is no number",
         blocks + "FIELD_1_RC=1,1\r\n[FIELD_1_COLUMNS]\r\nCOL_1_WIDTH=wide\r\n",
         {},
         false,
         4,
         "Type mismatch"},
        {"message list inside out",
         blocks + "FIELD_1_RC=1,1\r\n[FIELD_1_CONFIGURATION]\r\nROWADDRESS_1=40001\r\n[FIELD_1_MESSAGES]\r\n"
                  "ADDRESS_40001=(0)Off,)1(On\r\n",
         {},
         false,
         6,
         "\")\" before its \"(\""},
        {"request for a missing polling block",
         "[PORT_CONFIGURATION]\r\nHOLDINGREQUESTBLOCK_1=ALWAYS\r\n",
         {},
         false,
         2,
         "1 is outside 0 to 0"},
        {"too many polling blocks",
         Repeated("HOLDINGREGISTERSBLOCK_1=1-2\r\n", 32768, "[PORT_CONFIGURATION]\r\n"),
         {},
         false,
         32769,
         "Too many polling blocks"},
        {"a [ alone", "[HARDWARE]\r\nCONTROLLER=X\r\n[\r\nCONTROLLER=Y\r\n", {}, false, 3, "needs a name"},
        {"section number beyond 32 bits", "[FIELD_1e10_COLUMNS]\r\n", {}, false, 1, "Overflow"},
        {"largest table sized over and over",
         Repeated("FIELD_1_RC=998,998\r\n", 4, blocks),
         {},
         false,
         3,
         "tables this file sizes add up to more than 1000000 cells"},
        {"most configuration columns sized over and over",
         Repeated("CONFIGURATION_NC=32767\r\n", 40, "[CONFIGURATION_COLUMNS]\r\n"),
         {},
         false,
         32,
         "add up to more than 1000000 cells"},
        {"largest register store sized over and over",
         Repeated("HOLDINGREGISTERS=65536\r\n", 20, "[PORT_CONFIGURATION]\r\n"),
         {},
         false,
         17,
         "add up to more than 1000000 cells"},
        {"tables sized over and over by a document", blocks + "FIELD_1_DESC=A\r\nFIELD_1_RC=2,2\r\n",
         Repeated("FIELD_1_RC=998,998\r\n", 4, blocks), true, 3, "add up to more than 1000000 cells"},
        {"polling block that ends before it starts",
         "[PORT_CONFIGURATION]\r\nHOLDINGREGISTERSBLOCK_1=40001-40010\r\n"
         "HOLDINGREGISTERSBLOCK_2=40020-40011\r\n",
         {},
         false,
         3,
         "The polling block 40020-40011 ends before it starts"},
        {"polling block beyond one request",
         "[PORT_CONFIGURATION]\r\nHOLDINGREGISTERSBLOCK_1=40001-40126\r\n",
         {},
         false,
         2,
         "The polling block 40001-40126 spans more than the 125 registers the control reads at a time"},
        {"download range that ends before it starts",
         "[HARDWARE]\r\nDOWNLOAD_1_MULTIPLEREGISTERBLOCKNUMERIC=100-99\r\n",
         {},
         false,
         2,
         "The download range 100-99 ends before it starts"},
        {"download range beyond one request",
         "[HARDWARE]\r\nDOWNLOAD_1_MULTIPLEREGISTERBLOCKASCII=40201-40324\r\n",
         {},
         false,
         2,
         "The download range 40201-40324 spans more than the 123 registers the control writes at a time"},
    };
    // A fresh harness per case keeps sizes and blocks from one case from adding to the next case's
    // totals.
    for (const BrokenFile &c : cases) {
        ModelHarness h;
        const ReadResult read = h.reader.ReadTemplateText(c.templateBytes, QStringLiteral("T.CFX"));
        ReadResult last = read;
        // The document is read only when the template fits, so a template that ends early stays
        // the last result.
        if (read.Fits() && !c.documentBytes.isEmpty())
            last = h.reader.ReadDocumentText(c.documentBytes, QStringLiteral("D.DOC"));
        if (c.line == 0) {
            EXPECT_TRUE(last.Fits()) << c.what << ": " << last.reason.toStdString();
            continue;
        }
        // The template reading fits exactly when the failure belongs to the document. This catches
        // a case that ends in the wrong file.
        EXPECT_EQ(read.Fits(), c.documentEnds) << c.what;
        EXPECT_EQ(last.outcome, ReadResult::Outcome::EndedEarly) << c.what;
        // The file names are the ones passed to ReadTemplateText and ReadDocumentText above.
        EXPECT_EQ(last.file, c.documentEnds ? "D.DOC" : "T.CFX") << c.what;
        EXPECT_EQ(last.line, c.line) << c.what;
        EXPECT_TRUE(last.reason.contains(QLatin1String(c.reason)))
            << c.what << ": " << last.reason.toStdString();
    }
}

// A file in which the reader recognises no line is no template or document, whatever it holds.
TEST(MalformedInput, AFileWithNoLineTheReaderRecognisesIsRefused)
{
    const QByteArray qelt103 = FileBytes(SamplePath("QELT103.CFX"));
    const struct {
        const char *what;
        QByteArray templateBytes;
        QByteArray documentBytes;
    } cases[] = {
        {"UTF-16", Utf16WithMark(qelt103), Utf16WithMark(FileBytes(SamplePath("PUMP1.QELT103")))},
        {"binary", AllByteValues(), AllByteValues()},
        {"empty", "", ""},
        {"comments and blank lines", "; notes\r\n\r\n   \r\n", ";\r\n"},
        {"unknown sections and keys", "[NOTES]\r\nA=1\r\nFIELD_1_DESC=A\r\n",
         "KEY=1\r\n[Field_1_Notes]\r\nROW_1=1\r\n"},
    };
    // Each document is read over the sample template, which must fit. A NothingRecognised result
    // for it therefore comes from the document's own bytes.
    for (const auto &c : cases) {
        ModelHarness h;
        const ReadResult read = h.reader.ReadTemplateText(c.templateBytes, QStringLiteral("T.CFX"));
        ModelHarness overTemplate;
        ASSERT_TRUE(overTemplate.reader.ReadTemplateText(qelt103, QStringLiteral("T.CFX")).Fits());
        const ReadResult document =
            overTemplate.reader.ReadDocumentText(c.documentBytes, QStringLiteral("D.DOC"));
        for (const ReadResult &result : {read, document}) {
            EXPECT_EQ(result.outcome, ReadResult::Outcome::NothingRecognised)
                << c.what << ' ' << result.file.toStdString();
            EXPECT_EQ(result.line, 0) << c.what;
            EXPECT_TRUE(result.reason.startsWith("Quorvex recognises no line of this file"))
                << c.what << ": " << result.reason.toStdString();
        }
    }
    // These two reads separate the outcomes. A lone known section header is enough to fit, and a
    // refused row ends reading early instead of counting as nothing recognised.
    ModelHarness h;
    EXPECT_TRUE(h.Template("[HARDWARE]\n").Fits()) << "a section known is a line recognised";
    EXPECT_EQ(h.Document("[Field_1_Default]\nROW_1=1,2\n").outcome, ReadResult::Outcome::EndedEarly)
        << "as is a row refused";
}
