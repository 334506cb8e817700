#include "platform/SettingsStore.h"
#include "tests/support/TemporarySettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

using namespace SettingsStore;

namespace
{

const QString Varbex = QStringLiteral("Varbex");
const QString SerLink = QStringLiteral("SerLink");

QString IniPath(const TemporarySettings &settings, const QString &application)
{
    return settings.Path() + "/" + application + "/" + application + ".ini";
}

} // namespace

TEST(SettingsStore, MissingValuesGiveTheDefault)
{
    TemporarySettings settings;
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Time Out", "500"), "500");
    EXPECT_TRUE(GetSetting(Varbex, SerLink, "Time Out").isEmpty());
    SaveSetting(Varbex, SerLink, "Port", "Com 2");
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Time Out", "500"), "500");
    EXPECT_EQ(GetSetting(Varbex, "Other", "Port", "none"), "none");
}

// Values are whatever text the product stores; each must read back exactly, under keys with blanks.
TEST(SettingsStore, ValuesAndKeysRoundTripExactly)
{
    TemporarySettings settings;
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
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Slave%20Number", "absent"), "absent");
}

TEST(SettingsStore, SavingOverwritesAndIsSeenByAnotherReader)
{
    TemporarySettings settings;
    SaveSetting(Varbex, SerLink, "Baud Rate", "9600");
    SaveSetting(Varbex, SerLink, "Baud Rate", "19200,x");
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Baud Rate"), "19200,x");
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

    DeleteSetting(Varbex, SerLink, "Never Saved");
    DeleteSetting("Unknown", SerLink);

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
    file.write("[SerLink]\nSettings=9600,n,8,1\n");
    file.close();
    EXPECT_EQ(GetSetting(Varbex, SerLink, "Settings"), "9600,n,8,1");
}

TEST(SettingsStore, RootFollowsXdgConfigHome)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    SetRoot(QString());

    qputenv("XDG_CONFIG_HOME", "/somewhere/config");
    EXPECT_EQ(Root(), "/somewhere/config");
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(Root(), QDir::homePath() + "/.config");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Root(), QDir::homePath() + "/.config");

    SetRoot("/tmp/elsewhere");
    EXPECT_EQ(Root(), "/tmp/elsewhere");
    SetRoot(QString());
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
}
