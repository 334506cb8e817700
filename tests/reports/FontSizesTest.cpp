/*
 * Checks the mapping from the seven nominal sizes to real sizes, and how the stored size index is
 * read back as a row from 0 to 6 and written as text.
 */
#include "reports/fontsize/FontSizes.h"
#include "tests/support/TemporarySettings.h"
#include <gtest/gtest.h>

TEST(FontSizes, RealSizeOfEachNominalSizeAndNoneOfOthers)
{
    // Each real size is 0.75 points above the one before, from 7.5 at index 0 up to 12 at index 6.
    const double real[] = {7.5, 8.25, 9, 9.75, 10.5, 11.25, 12};
    for (int index = 0; index <= 6; ++index)
        EXPECT_EQ(RealFontSize(NominalFontSize(index)), real[index]) << index;
    // Any value that is not a nominal size maps to 0, even one that is itself a real size, such as
    // 7.5 or 8.25.
    for (double other : {0.0, 7.5, 8.25, 11.5, -8.0})
        EXPECT_EQ(RealFontSize(other), 0) << other;
}

TEST(FontSizes, StoredIndexStaysWithinTheList)
{
    TemporarySettings settings;
    EXPECT_EQ(StoredFontSizeIndex(), 1); // nothing stored
    // Text that is not a number, or is empty, reads as 0. Numbers beyond the ends are clamped to 0
    // or 6. "2.5" reads as 2 but "3.5" as 4, so halves do not all round the same way.
    const struct {
        const char *stored;
        int index;
    } cases[] = {
        {"0", 0},   {"4", 4},   {"9", 6},  {"abc", 0},  {"", 0},
        {"2.5", 2}, {"3.5", 4}, {"-3", 0}, {"1e30", 6}, {"-1e30", 0},
    };
    for (const auto &c : cases) {
        SettingsStore::SaveSetting(QStringLiteral("Quorvex"), QStringLiteral("Settings"),
                                   QStringLiteral("FontSize"), QLatin1String(c.stored));
        EXPECT_EQ(StoredFontSizeIndex(), c.index) << c.stored;
    }
    StoreFontSizeIndex(5);
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("Quorvex"), QStringLiteral("Settings"),
                                        QStringLiteral("FontSize")),
              QStringLiteral("5"));
}
