/*
 * Checks the name helpers against worked cases. It covers how an opened path splits into folder,
 * name and extension plus the model taken from it, how a Save As name becomes the path written and
 * the names kept, and how the window title is built from the names and the modified mark. Each
 * table row is checked on its own, with its input streamed into any failure message.
 */
#include "mainwindow/documents/DocumentNames.h"
#include "mainwindow/documents/DocumentTitle.h"
#include <gtest/gtest.h>

namespace
{

// The expected folder, name and extension, held as C strings so the case tables stay literal.
struct Names {
    const char *dir, *name, *ext;
};

// Compares all three parts and tags each failure with the input it came from.
void ExpectNames(const DocumentNames &names, const Names &expected, const QString &from)
{
    EXPECT_EQ(names.DocDir, QLatin1String(expected.dir)) << from.toStdString();
    EXPECT_EQ(names.DocName, QLatin1String(expected.name)) << from.toStdString();
    EXPECT_EQ(names.DocExt, QLatin1String(expected.ext)) << from.toStdString();
}

} // namespace

// Worked rows: "PUMP.A.QELT103" gives name PUMP and extension A.QELT103, while the model QELT103
// comes from after the last dot. A name with a dot is trimmed and upper-cased, and one with none
// is kept as typed. A dot in the folder, or a leading dot, does not split the name.
TEST(DocumentNames, OpenSplitsAtTheFirstDotAndTakesTheModelAfterTheLast)
{
    const struct {
        const char *fullName;
        const char *model;
        Names names;
    } cases[] = {
        {"/docs/PUMP.A.QELT103", "QELT103", {"/docs/", "PUMP", "A.QELT103"}},
        {"/docs/pump.qelt103", "QELT103", {"/docs/", "PUMP", "QELT103"}},
        {"/docs/ Pump .qelt103 ", "QELT103", {"/docs/", "PUMP", "QELT103"}},
        {"/docs/Pump", "", {"/docs/", "Pump", ""}},
        {"/docs.old/Pump", "", {"/docs.old/", "Pump", ""}},
        {"/docs/.qelt103", "QELT103", {"/docs/", ".qelt103", ""}},
        {"/docs/pump.", "", {"/docs/", "PUMP", ""}},
        {"pump.qelt103", "QELT103", {"", "PUMP", "QELT103"}},
    };
    for (const auto &c : cases) {
        const OpenedFile opened = NamesOfOpenedFile(QLatin1String(c.fullName));
        EXPECT_EQ(opened.model, QLatin1String(c.model)) << c.fullName;
        ExpectNames(opened.names, c.names, QLatin1String(c.fullName));
    }
}

TEST(DocumentNames, SaveAsWritesTheFileThatTheTitleNames)
{
    const struct {
        const char *fileName;
        const char *path;
        Names names;
    } cases[] = {
        {"/docs/Pump1.qelt103", "/docs/Pump1.qelt103", {"/docs/", "PUMP1", "QELT103"}},
        {"/docs/PUMP.A.QELT200", "/docs/PUMP.A.QELT200", {"/docs/", "PUMP", "A.QELT200"}},
        {"/docs/Pump1", "/docs/Pump1.QELT103", {"/docs/", "Pump1", "QELT103"}},
        {"/docs.old/Pump1", "/docs.old/Pump1.QELT103", {"/docs.old/", "Pump1", "QELT103"}},
        {"/docs/.hidden", "/docs/.hidden.QELT103", {"/docs/", ".hidden", "QELT103"}},
    };
    for (const auto &c : cases) {
        const SavedFile saved = NamesOfSavedFile(QLatin1String(c.fileName), QStringLiteral("QELT103"));
        EXPECT_EQ(saved.path, QLatin1String(c.path)) << c.fileName;
        ExpectNames(saved.names, c.names, QLatin1String(c.fileName));
        // The title's first word must equal the written file's last path part in lower case. For
        // example, "/docs/Pump1" is written as Pump1.QELT103 and titled pump1.qelt103.
        EXPECT_EQ(DocumentTitle(saved.names, false).section(QLatin1Char(' '), 0, 0),
                  saved.path.section(QLatin1Char('/'), -1).toLower())
            << c.fileName;
    }
    // A document without an extension is saved under the name chosen.
    const SavedFile plain = NamesOfSavedFile(QStringLiteral("/docs/Pump1"), QString());
    EXPECT_EQ(plain.path, QLatin1String("/docs/Pump1"));
    ExpectNames(plain.names, {"/docs/", "Pump1", ""}, plain.path);
}

// Empty names give the bare title even when modified. Otherwise the title is the lower-cased name
// and extension, prefixed with "* " when modified.
TEST(DocumentNames, Title)
{
    const struct {
        Names names;
        bool modified;
        const char *title;
    } cases[] = {
        {{"", "", ""}, false, "Quorvex"},
        {{"", "", ""}, true, "Quorvex"},
        {{"/docs/", "PUMP1", "QELT103"}, false, "pump1.qelt103 - Quorvex"},
        {{"/docs/", "PUMP1", "QELT103"}, true, "* pump1.qelt103 - Quorvex"},
        {{"/docs/", "PUMP_Updated", "A.QELT103"}, false, "pump_updated.a.qelt103 - Quorvex"},
    };
    for (const auto &c : cases) {
        const DocumentNames names{QLatin1String(c.names.dir), QLatin1String(c.names.name),
                                  QLatin1String(c.names.ext)};
        EXPECT_EQ(DocumentTitle(names, c.modified), QLatin1String(c.title)) << c.title;
    }
}
