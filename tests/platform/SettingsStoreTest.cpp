/*
 * Checks SettingsStore's reads, saves, deletes and root lookup against real INI files. Each test
 * first opens a TemporarySettings, so the store's root is an empty temporary folder. Each
 * application's values land in root/app/app.ini, which IniPath builds so tests can read or
 * hand-write that file. SaveSetting gives an empty optional on success and a SettingsSaveFailure
 * with the file and the system's reason otherwise. The later tests provoke such failures with a
 * size limit, a file blocking the folder, and a symbolic link.
 */
#include "platform/SettingsStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporarySettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

using namespace SettingsStore;

namespace
{

const QString Varbex = QStringLiteral("Varbex");
const QString SerLink = QStringLiteral("SerLink");

// For example, root /tmp/x and application Varbex give /tmp/x/Varbex/Varbex.ini.
QString IniPath(const TemporarySettings &settings, const QString &application)
{
    return settings.Path() + "/" + application + "/" + application + ".ini";
}

} // namespace

TEST(SettingsStore, MissingValuesGiveTheDefault)
{
    TemporarySettings settings;
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Time Out", "500"), "500");
    // With no default given, a missing key reads as an empty string.
    EXPECT_TRUE(GetSetting(Varbex, SerLink, "Time Out").isEmpty());
    SaveSetting(Varbex, SerLink, "Port", "Com 2");
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Time Out", "500"), "500");
    // A section never written, even in a file that exists, also yields the default.
    EXPECT_EQ(GetSetting(Varbex, "Other", "Port", "none"), "none");
}

// Values are whatever text the product stores; each must read back exactly, under keys with blanks.
TEST(SettingsStore, ValuesAndKeysRoundTripExactly)
{
    TemporarySettings settings;
    // The values hold what INI syntax could misread: commas, equals signs, quotes, comment and
    // group marks, an @Variant prefix, backslashes, a newline, a percent escape, non-ASCII text
    // and the empty string.
    const QStringList values = {"9600,n,8,1",
                                "a=b=c",
                                "\"quoted\" and 'single'",
                                "8 bits, 1 stop",
                                QString::fromUtf8("ñandú €"),
                                "",
                                "  blanks around  ",
                                "semi;colon #hash [group]",
                                "@Variant(1)",
                                "C:\\back\\slash",
                                "two\nlines",
                                "%20 percent"};
    for (const QString &value : values) {
        SaveSetting(Varbex, SerLink, "Slave Number", value);
        SaveSetting(Varbex, SerLink, "Time Out", value);
        EXPECT_EQ(GetSetting(Varbex, SerLink, "Slave Number", "default"), value);
        EXPECT_EQ(GetSetting(Varbex, SerLink, "Time Out", "default"), value);
    }
    // A key spelled with the escape that a blank may take in the file is a different key: it does
    // not find the value saved under Slave Number.
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Slave%20Number", "absent"), "absent");
}

TEST(SettingsStore, SavingOverwritesAndIsSeenByAnotherReader)
{
    TemporarySettings settings;
    SaveSetting(Varbex, SerLink, "Baud Rate", "9600");
    SaveSetting(Varbex, SerLink, "Baud Rate", "19200,x");
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Baud Rate"), "19200,x");
    // A separate QSettings on the file confirms the value reached disk as a plain string under
    // SerLink/Baud Rate.
    const QSettings reader(IniPath(settings, Varbex), QSettings::IniFormat);
    EXPECT_EQ(reader.value("SerLink/Baud Rate").toString(), "19200,x");
}

TEST(SettingsStore, EachApplicationHasItsOwnFile)
{
    TemporarySettings settings;
    SaveSetting("Quorvex", "Window", "Left", "10");
    SaveSetting(Varbex, "Window", "Left", "20");
    EXPECT_TRUE(QFile::exists(IniPath(settings, "Quorvex")));
    EXPECT_TRUE(QFile::exists(IniPath(settings, Varbex)));
    EXPECT_EQ(GetSetting("Quorvex", "Window", "Left"), "10");
    EXPECT_EQ(GetSetting(Varbex, "Window", "Left"), "20");
}

TEST(SettingsStore, DeleteRemovesAKeyOrAWholeSection)
{
    TemporarySettings settings;
    SaveSetting(Varbex, SerLink, "Port", "Com 1");
    SaveSetting(Varbex, SerLink, "Delay", "300");
    SaveSetting(Varbex, "ModbusMonitor", "opc", "1");

    DeleteSetting(Varbex, SerLink, "Port");
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Port", "gone"), "gone");
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Delay"), "300");

    // Deleting a key never saved, or a section of an application without a file, must pass
    // quietly; nothing is checked, so only a crash or exception fails here.
    DeleteSetting(Varbex, SerLink, "Never Saved");
    DeleteSetting("Unknown", SerLink);

    // Leaving out the key deletes the whole section, while other sections of the same file stay.
    DeleteSetting(Varbex, SerLink);
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Delay", "gone"), "gone");
    EXPECT_EQ(GetSetting(Varbex, "ModbusMonitor", "opc"), "1");
}

// A file edited by hand may hold a comma list without quotes; it still reads as the text it shows.
TEST(SettingsStore, HandEditedCommaListReadsAsText)
{
    TemporarySettings settings;
    QDir().mkpath(settings.Path() + "/Varbex");
    QFile file(IniPath(settings, Varbex));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Plain QSettings would read an unquoted comma list as a string list; the store must return it
    // as one text.
    file.write("[SerLink]\nSettings=9600,n,8,1\n");
    file.close();
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Settings"), "9600,n,8,1");
}

TEST(SettingsStore, RootFollowsXdgConfigHome)
{
    // The old value and whether it was set are kept for restoring at the end. SetRoot with an
    // empty string drops any override, so Root follows the environment.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    SetRoot(QString());

    qputenv("XDG_CONFIG_HOME", "/somewhere/config");
    EXPECT_EQ(Root(), "/somewhere/config");
    // A relative path is ignored just like an unset variable, which leaves ~/.config.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(Root(), QDir::homePath() + "/.config");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Root(), QDir::homePath() + "/.config");

    // An explicit root wins over the environment until it is cleared with an empty string.
    SetRoot("/tmp/elsewhere");
    EXPECT_EQ(Root(), "/tmp/elsewhere");
    SetRoot(QString());
    // No else branch is needed: the variable was already unset above.
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
}

// A settings file that cannot be written whole is no success, and the file before stays as it was.
TEST(SettingsStore, AFileCutShortByTheSizeLimitIsReportedAndTheOldFileKept)
{
    TemporarySettings settings;
    // The first save creates the file; an empty optional means success.
    ASSERT_FALSE(SaveSetting(Varbex, SerLink, "Port", "Com 2"));
    QFile file(IniPath(settings, Varbex));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // Written in one piece and in the reader's buffered pieces.
    for (const int length : {1000, 40000}) {
        std::optional<SettingsSaveFailure> failure;
        {
            // The limit is 200 bytes above the current file, so neither a 1000- nor a
            // 40000-character value fits. The inner block ends the limit before the file is read
            // back.
            const FileSizeLimit limit(before.size() + 200);
            failure = SaveSetting(Varbex, "Tags", "Long", QString(length, 'x'));
        }
        ASSERT_TRUE(failure) << length;
        EXPECT_EQ(failure->file, IniPath(settings, Varbex));
        EXPECT_EQ(failure->reason, "File too large");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The failed save must leave the old file byte for byte, and the earlier value must stay
        // readable.
        EXPECT_EQ(file.readAll(), before) << length;
        file.close();
        EXPECT_EQ(GetSetting(Varbex, SerLink, "Port"), "Com 2");
        EXPECT_EQ(GetSetting(Varbex, "Tags", "Long", "none"), "none");
    }
    // After both failures, no temporary or partial file is left beside the settings file.
    EXPECT_EQ(QDir(settings.Path() + "/Varbex").entryList(QDir::Files), QStringList{"Varbex.ini"});
}

// A folder that cannot be made is told with the system's reason.
TEST(SettingsStore, AFolderThatCannotBeMadeIsReported)
{
    TemporarySettings settings;
    // A plain file named Varbex where the folder belongs makes creating the folder fail with Not a
    // directory.
    QFile blocker(settings.FilePath(Varbex));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::optional<SettingsSaveFailure> failure = SaveSetting(Varbex, SerLink, "Port", "Com 2");
    ASSERT_TRUE(failure);
    // Text joins the given subject, the file path and the reason into one sentence ending in a
    // full stop.
    EXPECT_EQ(failure->Text("The port"),
              "The port could not be saved in " + IniPath(settings, Varbex) + ": Not a directory.");
}

// A settings file kept elsewhere and linked in stays a link; its target takes the change.
TEST(SettingsStore, ALinkedSettingsFileStaysALink)
{
    TemporarySettings settings;
    ASSERT_TRUE(QDir().mkpath(settings.FilePath(Varbex)));
    QFile target(settings.FilePath("kept.ini"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    // The settings path becomes a symbolic link to an empty file elsewhere in the root.
    ASSERT_TRUE(QFile::link(target.fileName(), IniPath(settings, Varbex)));

    // The save must write through the link: afterwards the path is still a link, and the
    // once-empty target holds the value.
    ASSERT_FALSE(SaveSetting(Varbex, SerLink, "Port", "Com 2"));
    EXPECT_TRUE(QFileInfo(IniPath(settings, Varbex)).isSymLink());
    EXPECT_GT(target.size(), 0);
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Port"), "Com 2");
}
