/*
 * Checks OpenFiltersOf, which turns a folder's file names and the filter saved last into the
 * entries of an open dialog's filter, one per template file in listing order, with the 1-based
 * index of the saved entry to preselect. SavedFilter maps an index chosen in the dialog back to
 * the text to store.
 */
#include "mainwindow/documents/OpenFilters.h"
#include <gtest/gtest.h>

namespace
{

// Entry("QELT103") gives "QELT103 Configuration (*.QELT103)|*.QELT103|"; the trailing bar lets
// entries join with nothing between them.
QString Entry(const char *base)
{
    return QStringLiteral("%1 Configuration (*.%1)|*.%1|").arg(QLatin1String(base));
}

} // namespace

TEST(OpenFilters, OneEntryPerTemplateAsTheFolderListsThem)
{
    const struct {
        QStringList files;
        QStringList entries;
    } cases[] = {
        {{"QELT103.cfx", "QELT200.CFX"}, {Entry("QELT103"), Entry("QELT200")}},
        {{"QELT200.CFX", "QELT103.cfx"}, {Entry("QELT200"), Entry("QELT103")}},
        {{"qelt103.Cfx ", "QELT103.CFX"}, {Entry("qelt103"), Entry("QELT103")}}, // base as spelled
        {{"A.B.CFX", ".CFX", ".", "..", "QELT103", "PUMP.QELT103", "QELT103.CFX.BAK"}, {}},
        {{}, {}},
    };
    for (const auto &c : cases) {
        const OpenFilters filters = OpenFiltersOf(c.files, QString());
        EXPECT_EQ(filters.entries, c.entries) << c.files.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(filters.OpenFilter(), c.entries.join(QString()));
        EXPECT_EQ(filters.preselected, 0);
    }
}

// A match ignores case but needs the whole entry, trailing bar included, so a saved text without
// it, an unknown base or an empty text all give 0.
TEST(OpenFilters, TheFilterChosenLastIsPreselectedWhateverItsCase)
{
    const QStringList files{"QELT103.cfx", "README.txt", "QELT200.CFX"};
    const struct {
        const char *saved;
        int preselected;
    } cases[] = {
        {"QELT200 Configuration (*.QELT200)|*.QELT200|", 2},
        {"qelt103 configuration (*.qelt103)|*.qelt103|", 1},
        {"QELT300 Configuration (*.QELT300)|*.QELT300|", 0},
        {"QELT103 Configuration (*.QELT103)|*.QELT103", 0},
        {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OpenFiltersOf(files, QLatin1String(c.saved)).preselected, c.preselected) << c.saved;
}

// Index 0 saves the empty string, indices 1 to n save the entries, and an index past the last
// entry gives no value at all.
TEST(OpenFilters, FilterSavedForTheChosenIndex)
{
    const OpenFilters filters = OpenFiltersOf({"QELT103.CFX", "QELT200.CFX"}, QString());
    EXPECT_EQ(filters.SavedFilter(0), QString());
    EXPECT_EQ(filters.SavedFilter(1), Entry("QELT103"));
    EXPECT_EQ(filters.SavedFilter(2), Entry("QELT200"));
    EXPECT_FALSE(filters.SavedFilter(3).has_value());
}
