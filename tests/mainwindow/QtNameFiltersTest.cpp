/*
 * Checks that Windows filter strings, made of description and pattern pairs separated by "|",
 * become Qt name filters.
 */
#include "mainwindow/documents/QtNameFilters.h"

#include <gtest/gtest.h>

TEST(QtNameFilters, WindowsFilterListsBecomeQtNameFilters)
{
    // Covers a trailing "|" being ignored, ";" patterns joined by spaces, a last pair without "|",
    // a description without a pattern being dropped, and empty input.
    const struct {
        const char *Filter;
        QStringList filters;
    } cases[] = {
        {"QELT103 Configuration (*.QELT103)|*.QELT103|QELT200 Configuration (*.QELT200)|*.QELT200|",
         {"QELT103 Configuration (*.QELT103)", "QELT200 Configuration (*.QELT200)"}},
        {"Texts|*.txt;*.log|", {"Texts (*.txt *.log)"}},
        {"Docs (old)|*.A", {"Docs (old) (*.A)"}},
        {"Cut short", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QtNameFilters(QString::fromLatin1(c.Filter)), c.filters) << c.Filter;
}
