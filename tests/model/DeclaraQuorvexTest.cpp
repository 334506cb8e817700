/*
 * Tests the two reset steps of Declara_Quorvex. ResetDocument clears the model and the
 * not-downloadable list but keeps download ranges, polling blocks, the request timeout and colour
 * names. PrepareForTemplate then clears those too and sizes Fields from 0 to 100 before the next
 * template is read. A newly built object has no array allocated and starts with default colour
 * names.
 */
#include "tests/support/ModelHarness.h"
#include <gtest/gtest.h>

TEST(Declara_Quorvex, ResetKeepsWhatOnlyTheNextTemplateReplaces)
{
    ModelHarness h;
    ASSERT_TRUE(h.reader.PRO_Leer_INIFIle(SamplePath("QELT200.CFX")).Fits());
    Declara_Quorvex &q = h.quorvex;
    // Leaves Fields and ConfigColumns allocated with only element 0, not absent.
    q.ResetDocument();
    EXPECT_EQ(q.Model.Fields.UBound(), 0);
    EXPECT_EQ(q.Model.ConfigColumns.UBound(), 0);
    EXPECT_EQ(q.NotDownloadable.UBound(), 0);
    EXPECT_EQ(q.NotDownloadableCount, 0);
    EXPECT_EQ(q.Model.FieldCount, 0);
    EXPECT_TRUE(q.Model.Controller.isEmpty());
    EXPECT_EQ(q.DownloadBlocks.UBound(), 7) << "download ranges stay";
    EXPECT_EQ(q.HoldingBlockCount, 4) << "polling blocks stay";
    EXPECT_EQ(q.RequestTimeOut, 400);
    EXPECT_EQ(q.BCKGRND_MODIFIABLEVALUES, "GREEN") << "colour names stay";

    q.PrepareForTemplate();
    // Fields is allocated with blocks 0 to 100 ahead of the read, so a template fills only the
    // blocks it declares; block 5 stays equal to a default FieldRec.
    EXPECT_EQ(q.Model.Fields.UBound(), 100);
    EXPECT_EQ(q.DownloadBlocks.UBound(), 0);
    EXPECT_EQ(q.HoldingBlockCount, 0);
    EXPECT_EQ(q.HoldingBlocks.UBound(), 0);
    ASSERT_TRUE(h.reader.PRO_Leer_INIFIle(SamplePath("QELT103.CFX")).Fits());
    EXPECT_EQ(q.HoldingBlockCount, 3);
    EXPECT_EQ(q.Model.Fields(5), FieldRec{}) << "blocks past the template's stay empty";
}

TEST(Declara_Quorvex, AtProgramStartEveryArrayIsAbsent)
{
    const Declara_Quorvex q;
    EXPECT_FALSE(q.Model.Fields.IsAllocated());
    EXPECT_FALSE(q.DownloadBlocks.IsAllocated());
    EXPECT_FALSE(q.HoldingBlocks.IsAllocated());
    EXPECT_EQ(q.TXT_MODIFIABLEVALUES, "BLACK");
    EXPECT_EQ(q.BCKGRND_ERRORWRITTINGCOMM, "YELLOW");
}
