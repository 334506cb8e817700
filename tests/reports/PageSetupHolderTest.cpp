// The previews' page setup: the margins as stored and read back, the margins a paper takes, and the
// holder that keeps the printer and margins between the page-setup dialog and the previews.
#include "reports/pagesetup/PageSetupHolder.h"

#include "reports/pagesetup/StoredPrintMargins.h"
#include "reports/preview/MainRepQELT.h"
#include "tests/support/AnsweringPageSetup.h"
#include "tests/support/ReportSample.h"
#include "tests/support/TemporarySettings.h"

#include <QLocale>
#include <gtest/gtest.h>

// Margins in failure messages.
static void PrintTo(const PrintMargins &m, std::ostream *out)
{
    *out << "{" << m.Left << ", " << m.Right << ", " << m.Top << ", " << m.Bottom << "}";
}

namespace
{

// Keys name the four stored margins in the same order as PrintMargins' values: left, right, top,
// bottom.
const QString Application = QStringLiteral("Quorvex");
const QString Section = QStringLiteral("Settings");
const QStringList Keys{"PrintLeftMargin", "PrintRigthMargin", "PrinttopMargin", "PrintbottonMargin"};

// Letter is 12240 twips across and 15840 down.
QPageLayout Letter(const QMarginsF &leastPoints = {})
{
    // The same points serve as the layout's margins and as its least margins, so a case can set
    // the printer's least margin.
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, leastPoints, QPageLayout::Point,
                       leastPoints);
}

class StoredPrintMarginsTest : public ::testing::Test
{
protected:
    // Each test stops if the temporary store cannot be set up. TearDown restores the C locale,
    // because one test changes the default locale.
    void SetUp() override { ASSERT_TRUE(settings.IsValid()); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    TemporarySettings settings;
};

TEST_F(StoredPrintMarginsTest, ReadAsTheLeadingNumberOfEachKey)
{
    // An empty store gives one inch, 1440 twips, on every side.
    EXPECT_EQ(LoadPrintMargins(), (PrintMargins{1440, 1440, 1440, 1440})) << "an empty store";

    // The leading number of each text is read: "720.5" gives 720.5, "abc" gives 0 and "12abc"
    // gives 12. A negative number like "-300" is read as it stands, since keeping margins within
    // bounds is left to UsableMargins.
    const QStringList stored{"720.5", "abc", "12abc", "-300"};
    for (int side = 0; side < 4; ++side)
        SettingsStore::SaveSetting(Application, Section, Keys[side], stored[side]);
    EXPECT_EQ(LoadPrintMargins(), (PrintMargins{720.5F, 0, 12, -300}));
}

// Written under a locale whose decimal separator is a comma, a fraction still reads back.
TEST_F(StoredPrintMarginsTest, WrittenWithADecimalPointWhateverTheLocale)
{
    // Under German the decimal separator is a comma. The margin must still be written as "720.5"
    // so that it reads back under any locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const PrintMargins margins{720.5F, 0.3F, 1440, 1e-3F};
    SavePrintMargins(margins);
    EXPECT_EQ(SettingsStore::GetSetting(Application, Section, QStringLiteral("PrintLeftMargin")), "720.5");
    EXPECT_EQ(LoadPrintMargins(), margins);
}

TEST_F(StoredPrintMarginsTest, WrittenAsTheShortestTextThatReadsBack)
{
    // 25 mm in twips, as a page setup in millimetres gives it.
    const PrintMargins margins{1417.3228F, 0.3F, 1440, 1e-3F};
    // The shortest text that reads back to the same float is written, such as "1417.3228" for the
    // millimetre value and "0.001" for 1e-3.
    SavePrintMargins(margins);
    const QStringList written{"1417.3228", "0.3", "1440", "0.001"};
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(SettingsStore::GetSetting(Application, Section, Keys[side]), written[side]) << side;
    EXPECT_EQ(LoadPrintMargins(), margins);
}

TEST(UsableMargins, WithinThePaperAndAnInchAcrossAndTheLeastHeightDown)
{
    const struct {
        const char *what;
        PrintMargins margins;
        QMarginsF leastPoints;
        PrintMargins usable;
        // The height kept free down the page defaults to one inch, unless a case gives another.
        double leastHeight = 1440;
    } cases[] = {
        {"as chosen", {720.5F, 1440, 0, 2000}, {}, {720.5F, 1440, 0, 2000}},
        {"none below 0", {-300, -1, -0.5F, -1e30F}, {}, {0, 0, 0, 0}},
        {"none below the printer's least", {0, 100, 1440, 0}, {9, 9, 9, 9}, {180, 180, 1440, 180}},
        {"none beyond the paper", {1e30F, 0, 99999, 1e30F}, {}, {10800, 0, 7200, 7200}},
        {"exactly an inch left across", {7200, 3600, 0, 0}, {}, {7200, 3600, 0, 0}},
        {"side margins giving way in proportion", {10800, 5400, 0, 0}, {}, {7200, 3600, 0, 0}},
        {"side margins each the whole paper", {12240, 12240, 0, 0}, {}, {5400, 5400, 0, 0}},
        {"exactly an inch left down", {0, 0, 9000, 5400}, {}, {0, 0, 9000, 5400}},
        {"top and bottom giving way in proportion", {0, 0, 9000, 9000}, {}, {0, 0, 7200, 7200}},
        {"top and bottom not below the printer's least",
         {0, 0, 14400, 14400},
         {9, 9, 9, 9},
         {180, 180, 7200, 7200}},
        {"exactly the least height left down", {0, 0, 9000, 3840}, {}, {0, 0, 9000, 3840}, 3000},
        {"top and bottom giving way to the least height", {0, 0, 14400, 14400}, {}, {0, 0, 6420, 6420}, 3000},
        {"no height beyond the paper", {0, 0, 14400, 14400}, {}, {0, 0, 0, 0}, 20000},
    };
    // Here is how the cases trace on Letter. Across, 12240 - 1440 = 10800 is left for the margins.
    // So 10800 and 5400, a 2:1 ratio summing to 16200, shrink to 7200 and 3600, and two
    // whole-paper margins get 5400 each. Down, 15840 - 1440 = 14400 is left, so 9000 and 9000
    // become 7200 each; with a least height of 3000, 12840 is shared as 6420 each. A printer's
    // least of 9 points gives 180 twips.
    for (const auto &c : cases)
        EXPECT_EQ(UsableMargins(c.margins, Letter(c.leastPoints), c.leastHeight), c.usable) << c.what;
}

class PageSetupHolderTest : public StoredPrintMarginsTest
{
protected:
    AnsweringPageSetup dialog;
    PageSetupHolder PrintSetupReport;
};

TEST_F(PageSetupHolderTest, TheStoredMarginsMadeUsableOnThePaper)
{
    // The holder starts at an inch each side, so adding 2 * 1440 to its width gives back the
    // paper's width.
    const double paperWidth = PrintSetupReport.PrintWidth() + 2 * 1440;
    EXPECT_EQ(PrintSetupReport.Margins(), (PrintMargins{1440, 1440, 1440, 1440}));

    SettingsStore::SaveSetting(Application, Section, Keys[0], QStringLiteral("720.5"));
    SettingsStore::SaveSetting(Application, Section, Keys[1], QStringLiteral("abc"));
    // The right margin "abc" reads as 0, so the width loses only the 720.5 on the left.
    PrintSetupReport.LoadSettingsPrint();
    EXPECT_EQ(PrintSetupReport.Margins(), (PrintMargins{720.5F, 0, 1440, 1440}));
    EXPECT_DOUBLE_EQ(PrintSetupReport.PrintWidth(), paperWidth - 720.5);

    SettingsStore::SaveSetting(Application, Section, Keys[0], QStringLiteral("99999"));
    SettingsStore::SaveSetting(Application, Section, Keys[1], QStringLiteral("99999"));
    // Two 99999 side margins give way equally and leave the inch across that UsableMargins keeps.
    PrintSetupReport.LoadSettingsPrint();
    EXPECT_DOUBLE_EQ(PrintSetupReport.PrintWidth(), 1440) << "side margins that leave no width";
    EXPECT_EQ(PrintSetupReport.Margins().Left, PrintSetupReport.Margins().Right);
}

TEST_F(PageSetupHolderTest, CancelChangesNothingAndOKTakesTheChoice)
{
    // The dialog has had no choice yet, so ConfigurePage reports false and the margins keep their
    // defaults.
    EXPECT_FALSE(PrintSetupReport.ConfigurePage(dialog));
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(PrintSetupReport.Margins(), (PrintMargins{1440, 1440, 1440, 1440}));

    dialog.ChooseLetter({36, 18, 72, 0});
    EXPECT_TRUE(PrintSetupReport.ConfigurePage(dialog));
    // Points become twips at 20 to a point. The QMarginsF order (left, top, right, bottom) gives
    // 36 → 720 left, 72 → 1440 right, 18 → 360 top and 0 bottom.
    EXPECT_EQ(PrintSetupReport.Margins(), (PrintMargins{720, 1440, 360, 0}));
    EXPECT_DOUBLE_EQ(PrintSetupReport.PrintWidth(), 12240 - 720 - 1440);
    EXPECT_TRUE(SettingsStore::GetSetting(Application, Section, Keys[0]).isNull())
        << "the dialog alone stores nothing";

    // Only SaveSettingsPrint writes the margins to the store.
    PrintSetupReport.SaveSettingsPrint();
    EXPECT_EQ(LoadPrintMargins(), PrintSetupReport.Margins());
}

TEST_F(PageSetupHolderTest, APreviewTakesThePaperTheMarginsAndTheWidth)
{
    const ModelRec Model = ModelOf({MakeBlock("Relays", {{"Relay", 1500}}, {{"K1"}})});
    MainRepQELT preview(Model, PreviewOwner{});
    EXPECT_DOUBLE_EQ(preview.PrintWidth, PrintSetupReport.PrintWidth()) << "both start at an inch each side";

    dialog.ChooseLetter({36, 18, 72, 9});
    ASSERT_TRUE(PrintSetupReport.ConfigurePage(dialog));
    // ApplyTo hands the preview the printer's paper and point margins together with the width in
    // twips.
    PrintSetupReport.ApplyTo(preview);
    const QPageLayout layout = preview.Printer().pageLayout();
    EXPECT_TRUE(layout.pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    EXPECT_EQ(layout.margins(QPageLayout::Point), QMarginsF(36, 18, 72, 9));
    EXPECT_DOUBLE_EQ(preview.PrintWidth, 12240 - 720 - 1440);
}

} // namespace
