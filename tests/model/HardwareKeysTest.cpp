/*
 * Tests how template keys in the HARDWARE, ADDRESS_NOTDOWNLOADABLE, PORT_CONFIGURATION and COLORS
 * sections land in Declara_Quorvex, and what calls they make on the harness's control, which
 * records each call as text. Each case reads into a fresh harness. The expectations fix how
 * numbered keys are counted in the order they are read, how values are trimmed and upper-cased,
 * which values end a read early, and that a template sets only its own count of ALWAYS blocks.
 */
#include "model/reading/ReaderLimits.h"
#include "tests/support/ModelHarness.h"
#include <gtest/gtest.h>

TEST(HardwareKeys, ControllerAndDownloadRanges)
{
    ModelHarness h;
    // The controller loses its leading blank and is upper-cased. Ranges are stored in read order
    // from index 0, whatever their key number. The range without '-' adds nothing, and a
    // lower-case key still matches.
    ASSERT_TRUE(h.Template("[HARDWARE]\nCONTROLLER= k7290-32\n"
                           "DOWNLOAD_1_MULTIPLEREGISTERBLOCKNUMERIC=40001-40020\n"
                           "DOWNLOAD_7_MULTIPLEREGISTERBLOCKMESSAGELIST=40021\n"
                           "DOWNLOAD_2_MULTIPLEREGISTERBLOCKASCII=10-200\n"
                           "download_3_multipleregisterblockascii=100-222\n")
                    .Fits());
    EXPECT_EQ(h.quorvex.Model.Controller, "K7290-32");
    CheckedArray<DownloadBlockRec> &ranges = h.quorvex.DownloadBlocks;
    // Three ranges at 0 to 2, plus one empty element at 3.
    ASSERT_EQ(ranges.UBound(), 3) << "three ranges and one empty element; a range without \"-\" adds none";
    EXPECT_EQ(ranges(0), (DownloadBlockRec{"40001", "40020", 0}));
    EXPECT_EQ(ranges(1), (DownloadBlockRec{"10", "20", 2})) << "the end is cut to the length of the start";
    EXPECT_EQ(ranges(2), (DownloadBlockRec{"100", "222", 2})) << "the most registers one write takes";
    EXPECT_EQ(ranges(3), DownloadBlockRec{});
}

TEST(HardwareKeys, NotDownloadableAddresses)
{
    ModelHarness h;
    // Addresses are counted in read order, so ADDRESS_9 lands at index 2. ADDRESS without a number
    // is not counted.
    ASSERT_TRUE(
        h.Template("[ADDRESS_NOTDOWNLOADABLE]\nADDRESS_1=40051\nADDRESS_9=40052/HI\nADDRESS=x\n").Fits());
    EXPECT_EQ(h.quorvex.NotDownloadableCount, 2);
    EXPECT_EQ(h.quorvex.NotDownloadable.UBound(), 2);
    EXPECT_EQ(h.quorvex.NotDownloadable(2), "40052/HI");
}

TEST(HardwareKeys, PollingBlocks)
{
    const struct {
        const char *lines;
        bool fits;
        int count;
        int always;
        HoldingBlockRec first;
    } cases[] = {
        {"HOLDINGREGISTERSBLOCK_1=1-20\nHOLDINGREQUESTBLOCK_1=always", true, 1, 1, {1, 20, "ALWAYS"}},
        {"HOLDINGREGISTERSBLOCK_1=40001-40020", true, 1, 0, {40001, 40020, "NONE"}},
        {"HOLDINGREGISTERSBLOCK_1=40001-40125", true, 1, 0, {40001, 40125, "NONE"}},
        {"HOLDINGREGISTERSBLOCK_1=1-2\nHOLDINGREGISTERSBLOCK_2=1-126", false, 1, 0, {1, 2, "NONE"}},
        {"HOLDINGREGISTERSBLOCK_1=40001", true, 1, 0, {0, 0, ""}},
        {"HOLDINGREGISTERSBLOCK_5=1-2\nHOLDINGREGISTERSBLOCK_5=3-4\nHOLDINGREQUESTBLOCK_2= Always ",
         true,
         2,
         1,
         {1, 2, "NONE"}},
        {"HOLDINGREGISTERSBLOCK_1=1-2\nHOLDINGREQUESTBLOCK_0=ALWAYS", true, 1, 1, {1, 2, "NONE"}},
        {"HOLDINGREGISTERSBLOCK_1=1-2\nHOLDINGREQUESTBLOCK_1=ALWAYS\nHOLDINGREQUESTBLOCK_3=ALWAYS",
         false,
         1,
         1,
         {1, 2, "ALWAYS"}},
        {"HOLDINGREQUESTBLOCK_-1=ALWAYS", false, 0, 0, {}},
    };
    for (const auto &c : cases) {
        ModelHarness h;
        EXPECT_EQ(h.Template(QStringLiteral("[PORT_CONFIGURATION]\n") + QLatin1String(c.lines)).Fits(),
                  c.fits)
            << c.lines;
        EXPECT_EQ(h.quorvex.HoldingBlockCount, c.count) << c.lines;
        EXPECT_EQ(h.quorvex.HoldingBlocks.UBound(), c.count) << c.lines;
        EXPECT_EQ(h.quorvex.AlwaysBlockCount, c.always) << c.lines;
        if (c.count > 0) {
            EXPECT_EQ(h.quorvex.HoldingBlocks(1), c.first) << c.lines;
        }
    }
}

TEST(HardwareKeys, AlwaysBlockCountIsThisTemplatesOwn)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template("[PORT_CONFIGURATION]\nHOLDINGREGISTERSBLOCK_1=1-2\nHOLDINGREQUESTBLOCK_1=ALWAYS\n"
                           "HOLDINGREGISTERSBLOCK_2=3-4\nHOLDINGREQUESTBLOCK_2=ALWAYS\n")
                    .Fits());
    // The count belongs to each template: after PrepareForTemplate, a template without polling
    // blocks leaves 0, and an early end keeps only the blocks read before it.
    ASSERT_EQ(h.quorvex.AlwaysBlockCount, 2);
    h.quorvex.PrepareForTemplate();
    ASSERT_TRUE(h.Template("[HARDWARE]\nCONTROLLER=X\n").Fits());
    EXPECT_EQ(h.quorvex.AlwaysBlockCount, 0) << "a template without polling blocks";
    h.quorvex.PrepareForTemplate();
    ASSERT_FALSE(
        h.Template("[PORT_CONFIGURATION]\nHOLDINGREGISTERSBLOCK_1=1-2\nHOLDINGREQUESTBLOCK_1=ALWAYS\n"
                   "HOLDINGREQUESTBLOCK_4=ALWAYS\n")
            .Fits());
    EXPECT_EQ(h.quorvex.AlwaysBlockCount, 1) << "an early end counts the blocks read";
}

TEST(HardwareKeys, CallsOnTheControl)
{
    const struct {
        const char *lines;
        QStringList calls;
    } cases[] = {
        {"COMMUNICATIONS_1_OUT=500\nCOMMUNICATIONS_1_REQUEST=100.5",
         {"FUN_Define_Timers(0, 500)", "FUN_Define_Timers(100, 500)"}},
        {"HOLDINGREGISTERS=200", {"Define_DB_Analogas(1, 200, true, 1)"}},
        {"HOLDINGREGISTERS=65536", {"Define_DB_Analogas(1, 65536, true, 1)"}},
        {"HOLDINGREGISTERS=65537", {}},
        {"HOLDINGREGISTERS=-1", {}},
        {"PORT=1\nSETTINGS=9600,n,8,1\nRTU=1\nRETRIES=3\nCOMMUNICATIONS_1_SIZE=20", {}},
    };
    for (const auto &c : cases) {
        ModelHarness h;
        h.Template(QStringLiteral("[PORT_CONFIGURATION]\n") + QLatin1String(c.lines));
        EXPECT_EQ(h.control.calls, c.calls) << c.lines;
    }
}

TEST(HardwareKeys, ColourNames)
{
    ModelHarness h;
    const ReadResult result = h.Template("[COLORS]\nTXT_1_MODIFIABLEVALUES=green\nTXT_1_EXCEPTIONCOMM=RED\n"
                                         "BCKGRND_2_NORMAL= 0\nTXT_NORMAL=RED\n");
    ASSERT_TRUE(result.Fits());
    EXPECT_EQ(h.quorvex.TXT_MODIFIABLEVALUES, "green");
    EXPECT_EQ(h.quorvex.BCKGRND_NORMAL, "0");
    EXPECT_EQ(h.quorvex.TXT_NORMAL, "BLACK") << "one underscore matches no key";
    EXPECT_EQ(result.passedOver, QList<int>{5});
    ModelHarness document;
    // A document's Colors section is matched regardless of case and sets colours as well.
    ASSERT_TRUE(document.Document("[Colors]\nBCKGRND_1_WRITTINGCOMM=PURPLE\n").Fits());
    EXPECT_EQ(document.quorvex.BCKGRND_WRITTINGCOMM, "PURPLE") << "a document may hold colours too";
}
