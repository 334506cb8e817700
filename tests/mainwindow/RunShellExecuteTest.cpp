// What the shell is asked to open: http, https and mailto links, and files inside the program
// folder; nothing else.
#include "RecordingShell.h"
#include "tests/support/Printers.h"

#include "mainwindow/help/RunShellExecute.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// One row gives the file asked for, the working directory and what the shell must be given; each
// row gets its own temporary root for its paths.
struct OpenCase {
    const char *file;
    const char *directory; // relative to the folder that holds the program folder "program"
    const char *opened;    // a link, or a path relative to that folder; nullptr: refused
};

// Lets gtest print a row by its fields in a failure message, rather than as the struct's raw
// bytes.
void PrintTo(const OpenCase &row, std::ostream *out)
{
    *out << row.file << " in " << row.directory;
}

class ShellOpens : public ::testing::TestWithParam<OpenCase>
{
};

TEST_P(ShellOpens, OnlyLinksOfTheWebAndMailAndFilesOfTheProgramFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString programFolder = root.filePath("program");
    RecordingShell shell;
    const OpenCase &row = GetParam();
    // A row may start with "<root>" to give an absolute path inside the temporary root, as in
    // "<root>/program/Quorvex.chm" asked from "elsewhere".
    const QString file = QString::fromUtf8(row.file).replace("<root>", root.path());
    const bool opened = RunShellExecute(shell, file, root.filePath(row.directory), programFolder);

    // A refused row must return false and leave the shell untouched.
    if (!row.opened) {
        EXPECT_FALSE(opened);
        EXPECT_TRUE(shell.opened.empty());
        return;
    }
    EXPECT_TRUE(opened);
    const QString expected = QString::fromUtf8(row.opened);
    // An expectation with a colon is a link compared as a URL; any other is a file under the root,
    // so "program/help/Quorvex.chm" becomes the local-file URL of root/program/help/Quorvex.chm.
    const QUrl url = expected.contains(':') ? QUrl(expected) : QUrl::fromLocalFile(root.filePath(expected));
    EXPECT_EQ(shell.opened, std::vector<QUrl>{url});
}

// Relative names resolve from the row's directory, so "../program/Quorvex.chm" from program lands
// back inside it, while "../secret.txt" leaves it and is refused.
INSTANTIATE_TEST_SUITE_P(
    Targets, ShellOpens,
    ::testing::Values(
        OpenCase{"https://www.qelt-controls.example/", "program", "https://www.qelt-controls.example/"},
        OpenCase{"HTTP://www.qelt-controls.example/a", "program", "http://www.qelt-controls.example/a"},
        OpenCase{"mailto:info@qelt-controls.example?subject=Quorvex", "program",
                 "mailto:info@qelt-controls.example?subject=Quorvex"},
        OpenCase{"ftp://qelt-controls.example/", "program", nullptr},
        OpenCase{"file:///etc/passwd", "program", nullptr},
        OpenCase{"javascript:alert(1)", "program", nullptr},
        OpenCase{"https://www.qelt-controls.example/a b", "program", nullptr},
        OpenCase{"Quorvex.chm", "program", "program/Quorvex.chm"},
        OpenCase{"help/Quorvex.chm", "program", "program/help/Quorvex.chm"},
        OpenCase{"../program/Quorvex.chm", "program", "program/Quorvex.chm"},
        OpenCase{"<root>/program/Quorvex.chm", "elsewhere", "program/Quorvex.chm"},
        OpenCase{"../secret.txt", "program", nullptr}, OpenCase{"Quorvex.chm", "elsewhere", nullptr},
        OpenCase{"Quorvex.chm", "program2", nullptr}, // a name that only starts alike
        OpenCase{"/etc/passwd", "program", nullptr}, OpenCase{"", "program", nullptr}));

} // namespace
