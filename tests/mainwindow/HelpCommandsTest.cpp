// The Help menu: the About box and its credits, the help file with and without it, and the maker's
// web site and mail from the settings, refused when they are not web or mail addresses.
#include "RecordingShell.h"
#include "tests/support/AnsweringMsgb.h"
#include "tests/support/Printers.h"

#include "mainwindow/help/HelpCommands.h"
#include "platform/SettingsStore.h"
#include "tests/support/TemporarySettings.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Settings and program folder are temporary for each test; the message box and shell fakes record
// what would be shown or opened. Members are built in declaration order, so help must stay last,
// after the three objects it is given.
class HelpMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings.IsValid());
        ASSERT_TRUE(programFolder.isValid());
    }

    // Closes every top-level window and delivers pending deletions, so that About boxes of one
    // test are gone before the next.
    void TearDown() override
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Written into the per-test temporary settings, which are dropped when the test ends.
    static void SetMaker(const char *key, const char *value)
    {
        SettingsStore::SaveSetting("Quorvex", "Maker", key, value);
    }

    TemporarySettings settings;
    QTemporaryDir programFolder;
    AnsweringMsgb msgb;
    RecordingShell shell;
    HelpCommands help{msgb, shell, programFolder.path()};
};

TEST_F(HelpMenu, MenuCaptions)
{
    EXPECT_EQ(HelpCommands::AboutCaption, "&About");
    EXPECT_EQ(HelpCommands::OnLineCaption, "&Halvane Online");
    EXPECT_EQ(HelpCommands::ContactUsCaption, "Contact &Us ");
}

// Each click makes a new non-modal box owned by the given widget, so two clicks give two boxes;
// closing one with its button deletes that one alone.
TEST_F(HelpMenu, AboutShowsANewBoxOwnedByTheWindowThatItsCloseButtonUnloads)
{
    QWidget owner;
    help.MNU_About_Click(&owner);
    help.MNU_About_Click(&owner);
    const QList<QDialog *> boxes = owner.findChildren<QDialog *>("Acercade");
    ASSERT_EQ(boxes.size(), 2);
    QPointer<QDialog> about = boxes.first();
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "About...");
    EXPECT_TRUE(about->findChild<QLabel *>("lblProduct")->text().startsWith("Quorvex version "));
    QPushButton &close = *about->findChild<QPushButton *>("Command1");
    EXPECT_EQ(close.text(), "Close");

    QTest::mouseClick(&close, Qt::LeftButton);
    // The box is deleted through a deferred deletion, so pending deletions are delivered before
    // the guarded pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
    EXPECT_EQ(owner.findChildren<QDialog *>("Acercade").size(), 1);
}

TEST_F(HelpMenu, F12OnTheAboutBoxsCloseButtonShowsTheCreditsAndOtherKeysNothing)
{
    QWidget owner;
    help.MNU_About_Click(&owner);
    QDialog &about = *owner.findChild<QDialog *>("Acercade");
    QPushButton &close = *about.findChild<QPushButton *>("Command1");
    // None of these keys shows a message or closes the box; only F12 does anything.
    for (const Qt::Key key : {Qt::Key_F11, Qt::Key_F1, Qt::Key_A, Qt::Key_Home})
        QTest::keyClick(&close, key);
    EXPECT_TRUE(msgb.shown.empty());
    EXPECT_TRUE(about.isVisible());

    QTest::keyClick(&close, Qt::Key_F12);
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_TRUE(msgb.shown[0].text.contains("Halvane"));
    EXPECT_EQ(msgb.shown[0].style, 64);
    EXPECT_EQ(msgb.shown[0].caption, "Quorvex");
    EXPECT_TRUE(about.isVisible());
}

TEST_F(HelpMenu, HelpOpensTheHelpFileOfTheProgramFolder)
{
    // An empty file with the exact name is enough; it is opened through the shell as a local file
    // URL.
    QFile file(programFolder.filePath("Quorvex.chm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    help.MNU_HelpIndex_Click();
    EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(file.fileName())});
    EXPECT_TRUE(msgb.shown.empty());
}

TEST_F(HelpMenu, HelpWithoutTheHelpFileSaysSo)
{
    // Another case of the name is not the help file, nor is a folder of its name.
    QFile(programFolder.filePath("quorvex.chm")).open(QIODevice::WriteOnly);
    QDir(programFolder.path()).mkdir("Quorvex.chm.d");
    // Neither the other-case file nor the folder counts, so nothing opens and one message names
    // the file looked for.
    help.MNU_HelpIndex_Click();
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, "The help file Quorvex.chm does not exist.");
    EXPECT_EQ(msgb.shown[0].style, 64);
    EXPECT_EQ(msgb.shown[0].caption, "Quorvex");
}

// With no maker settings stored, the web command opens the default address, and the mail command
// opens a mailto link with the program's name as the subject.
TEST_F(HelpMenu, TheMakersAddressesHaveDefaults)
{
    help.MNU_OnLine_Click();
    help.MNU_ContactUs_Click();
    EXPECT_EQ(shell.opened, (std::vector<QUrl>{QUrl("https://www.qelt-controls.example/"),
                                               QUrl("mailto:info@qelt-controls.example?subject=Quorvex")}));
    EXPECT_TRUE(msgb.shown.empty());
}

// One row: which setting to store, its raw value, and the URL expected to open.
struct AddressCase {
    const char *key; // "Web" or "Mail"
    const char *stored;
    const char *opened; // nullptr: refused with a message
};

// Lets googletest print a row as key=value in failure output instead of raw bytes.
void PrintTo(const AddressCase &row, std::ostream *out)
{
    *out << row.key << '=' << row.stored;
}

// Reuses the HelpMenu fixture, so each row starts with fresh settings and empty recordings.
class MakerAddress : public HelpMenu, public ::testing::WithParamInterface<AddressCase>
{
};

TEST_P(MakerAddress, OpensOnlyAWebOrMailAddress)
{
    const AddressCase &row = GetParam();
    SetMaker(row.key, row.stored);
    // "Web" runs the online command; any other key runs the contact command.
    const bool web = QString(row.key) == "Web";
    web ? help.MNU_OnLine_Click() : help.MNU_ContactUs_Click();

    // An accepted row opens exactly that URL with no message; a refused one opens nothing and
    // shows one message quoting the stored value as it is.
    if (row.opened) {
        EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl(row.opened)});
        EXPECT_TRUE(msgb.shown.empty());
        return;
    }
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text, QString(web ? "The maker's web address \"%1\" is not an http or https link."
                                              : "The maker's mail address \"%1\" is not a mail address.")
                                      .arg(row.stored));
    EXPECT_EQ(msgb.shown[0].style, 64);
    EXPECT_EQ(msgb.shown[0].caption, "Quorvex");
}

// Web values are taken only with an http or https scheme, after surrounding spaces are trimmed;
// other schemes and a host with no scheme are refused. Mail values are taken bare or with a mailto
// prefix in any case, the subject is always added, and a "?" in the value is percent-encoded as
// %3F.
INSTANTIATE_TEST_SUITE_P(
    Settings, MakerAddress,
    ::testing::Values(
        AddressCase{"Web", "http://halvane.example/support", "http://halvane.example/support"},
        AddressCase{"Web", " https://halvane.example/ ", "https://halvane.example/"},
        AddressCase{"Web", "javascript:alert(1)", nullptr}, AddressCase{"Web", "file:///etc/passwd", nullptr},
        AddressCase{"Web", "mailto:info@halvane.example", nullptr},
        AddressCase{"Web", "www.halvane.example", nullptr},
        AddressCase{"Mail", "desk@halvane.example", "mailto:desk@halvane.example?subject=Quorvex"},
        AddressCase{"Mail", "MAILTO:desk@halvane.example", "mailto:desk@halvane.example?subject=Quorvex"},
        // A "?" belongs to the address, it adds no field (an attachment) to the mail.
        AddressCase{"Mail", "desk@halvane.example?attach=/etc/passwd",
                    "mailto:desk@halvane.example%3Fattach=/etc/passwd?subject=Quorvex"},
        AddressCase{"Mail", "http://halvane.example/", nullptr},
        AddressCase{"Mail", "file:///etc/passwd", nullptr}));

} // namespace
