/*
 * Checks the serial link settings end to end: reading them from a per-test settings store, with
 * defaults for missing keys; saving them back; turning them into an applied link through
 * PRO_Aplica_SerLink; and probing which mapped ports open. ParityLetter, FormatBits and ChoosePort
 * are checked with tables of cases, and the range rules with rows of texts and the numbers they
 * must become. PRO_Aplica_SerLink takes the settings, a PortAvailability indexed by port number
 * and a message box to report to, so the tests give it availabilities built by Ports and a
 * recording box. The probe tests map port numbers to pseudo-terminals and a socat null-modem in
 * the temporary store, then call PRO_Detecta_Puertos.
 */
#include "modbusmaster/link/SerialLinkSettings.h"
#include "modbusmaster/link/PortProbe.h"
#include "modbusmaster/link/SerialLinkApplication.h"
#include "platform/SettingsStore.h"

#include "ForeignHolder.h"
#include "PseudoTerminal.h"
#include "tests/support/SocatPair.h"
#include "tests/support/TemporarySettings.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace
{

// Stands in for the dialogs: notices are collected for checking, and every yes/no question is
// answered No.
class RecordingMessageBox : public MessageBoxSeam
{
public:
    void ShowNotice(const QString &text) override { notices << text; }
    bool AskYesNo(const QString &, const QString &) override { return false; }
    QStringList notices;
};

// Builds an availability with just the listed port numbers set; value-initialising it leaves every
// other entry false, so Ports({}) means no port at all.
PortAvailability Ports(std::initializer_list<int> numbers)
{
    PortAvailability available{};
    for (const int n : numbers)
        available[n] = true;
    return available;
}

// Every test works on a store of its own in a temporary folder.
class SerialLinkSettingsStore : public ::testing::Test
{
protected:
    // Stops the test at once when its temporary settings could not be set up, so no test goes on
    // without a store of its own.
    void SetUp() override { ASSERT_TRUE(root.IsValid()); }

    // Writes one key as text in the Varbex/SerLink section, where Read finds it, as the next test
    // shows; keys take their spaced names, such as "Baud Rate".
    void Store(const char *key, const char *value)
    {
        SettingsStore::SaveSetting(QStringLiteral("Varbex"), QStringLiteral("SerLink"),
                                   QString::fromLatin1(key), QString::fromLatin1(value));
    }

    TemporarySettings root;
    RecordingMessageBox messageBox;
};

} // namespace

TEST_F(SerialLinkSettingsStore, EmptyStoreGivesTheDefaults)
{
    const SerialLinkSettings settings = SerialLinkSettings::Read();
    const QStringList texts{
        settings.SerLink_Slave_Number, settings.SerLink_Port,      settings.SerLink_Baud_Rate,
        settings.SerLink_Parity,       settings.SerLink_Format,    settings.SerLink_Time_Out,
        settings.SerLink_Retries,      settings.SerLink_Delay,     settings.SerLink_Delay_bb,
        settings.SerLink_RTSEnable,    settings.SerLink_DTREnable, settings.SerLink_Handshaking};
    EXPECT_EQ(texts, QStringList({"1", "Com 1", "9600", "None", "8 bits, 1 stop", "500", "3", "300", "1", "1",
                                  "1", "0"}));
    EXPECT_EQ(settings, SerialLinkSettings::Defaults());
    // A default-constructed object has empty texts; Read on an empty store and Defaults fill them,
    // "Com 1" among them.
    EXPECT_EQ(SerialLinkSettings().SerLink_Port, QString());

    AppliedSerialLink expected;
    expected.Puerto_Actual = 1;
    // Baud, parity letter, data bits and stop bits joined by commas: 9600, None gives n, "8 bits,
    // 1 stop" gives 8,1.
    expected.Settings_Actual = QStringLiteral("9600,n,8,1");
    EXPECT_EQ(PRO_Aplica_SerLink(settings, Ports({1}), messageBox), expected);
    EXPECT_TRUE(messageBox.notices.isEmpty());
}

TEST_F(SerialLinkSettingsStore, StoredKeysAreReadAndSavedTogether)
{
    // Only four keys are stored; the rest keep their defaults, as the Delay check shows.
    Store("Baud Rate", "19200");
    Store("Parity", "Odd");
    Store("Format", "7 bits, 2 stop");
    Store("RTSEnable", "0");
    SerialLinkSettings settings = SerialLinkSettings::Read();
    EXPECT_EQ(settings.SerLink_Delay, QStringLiteral("300"));
    const AppliedSerialLink applied = PRO_Aplica_SerLink(settings, Ports({1}), messageBox);
    // 19200 with Odd gives o and "7 bits, 2 stop" gives 7,2; RTSEnable "0" turns RTS off while DTR
    // keeps its default "1".
    EXPECT_EQ(applied.Settings_Actual, QStringLiteral("19200,o,7,2"));
    EXPECT_FALSE(applied.rtsEnable);
    EXPECT_TRUE(applied.dtrEnable);

    settings.SerLink_Port = QStringLiteral("Com 12");
    // Save stores the texts as they are, even a non-number such as "x", and Read gives back an
    // equal object.
    settings.SerLink_Delay_bb = QStringLiteral("x");
    settings.Save();
    EXPECT_EQ(SerialLinkSettings::Read(), settings);
}

TEST(SerialLinkApplication, ParityAndFormatMaps)
{
    // Matching is exact: "even" and " Odd" differ from the listed texts and fall back to n, as an
    // empty text does.
    const std::vector<std::pair<const char *, const char *>> parities{
        {"None", "n"}, {"Even", "e"}, {"Odd", "o"}, {"even", "n"}, {" Odd", "n"}, {"", "n"}};
    for (const auto &[text, letter] : parities)
        EXPECT_EQ(ParityLetter(QString::fromLatin1(text)), QString::fromLatin1(letter)) << text;
    // Any text but the four exact formats, even one missing a space, gives 8,1.
    const std::vector<std::pair<const char *, const char *>> formats{
        {"8 bits, 1 stop", "8,1"}, {"8 bits, 2 stop", "8,2"}, {"7 bits, 1 stop", "7,1"},
        {"7 bits, 2 stop", "7,2"}, {"7 bits,2 stop", "8,1"},  {"", "8,1"}};
    for (const auto &[text, bits] : formats)
        EXPECT_EQ(FormatBits(QString::fromLatin1(text)), QString::fromLatin1(bits)) << text;
}

TEST(SerialLinkApplication, PortChoiceRule)
{
    struct Case {
        const char *port;
        PortAvailability available;
        int chosen;
    };
    // The rows show the rule: the named port when it is available, otherwise the highest available
    // one, and 0 when none is. Com 5 among {2, 7} gives 7, and names that give no available port,
    // such as "nonsense" or "Com 16.4", give 16 of {1, 16}.
    const std::vector<Case> cases{
        {"Com 5", Ports({2, 5, 7}), 5}, {"Com 5", Ports({2, 7}), 7},      {"Com 17", Ports({2, 7}), 7},
        {"Com 0", Ports({2, 7}), 7},    {"Com 12", Ports({12}), 12},      {"Com 99999", Ports({3}), 3},
        {"Com -4", Ports({3}), 3},      {"nonsense", Ports({1, 16}), 16}, {"Com 16.4", Ports({1, 16}), 16},
        {"Com 1", Ports({}), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChoosePort(QString::fromLatin1(c.port), c.available), c.chosen) << c.port;
    EXPECT_FALSE(AnyPortAvailable(Ports({})));
    EXPECT_TRUE(AnyPortAvailable(Ports({16})));
}

TEST(SerialLinkApplication, NoPortShowsOneMessageAndAppliesTheRest)
{
    SerialLinkSettings settings = SerialLinkSettings::Defaults();
    settings.SerLink_Slave_Number = QStringLiteral("12");
    RecordingMessageBox messageBox;
    // With no port the one notice is shown and Puerto_Actual stays 0, yet the slave number, link
    // text and delay are still applied.
    const AppliedSerialLink applied = PRO_Aplica_SerLink(settings, Ports({}), messageBox);
    EXPECT_EQ(messageBox.notices, QStringList{QStringLiteral("No ports available were found!")});
    EXPECT_EQ(applied.Puerto_Actual, 0);
    EXPECT_EQ(applied.RTU_Actual, 12);
    EXPECT_EQ(applied.Settings_Actual, QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(applied.delayMs, 300);
}

TEST(SerialLinkApplication, ValuesAreBroughtIntoTheDialogsRanges)
{
    struct Case {
        const char *slave, *timeOut, *retries, *delay, *handshaking;
        int rtu, timeOutMs, maxRetries, delayMs, handshakingMode;
    };
    // Each row gives the slave, time-out, retries, delay and handshaking texts, then the numbers
    // they must become. The slave goes to 1..255, retries to 0..99, delay to 50..65515 and
    // handshaking to 0..3; 2.5 gives 2 and 50.5 gives 50. The time-out is raised to at least the
    // delay plus 20 and stops at 65535: 0 with delay 50 gives 70, and 100 with delay 300 gives
    // 320.
    const std::vector<Case> cases{
        {"1", "500", "3", "300", "0", 1, 500, 3, 300, 0},
        {"0", "0", "-1", "0", "-2", 1, 70, 0, 50, 0},
        {"abc", "", "", "", "", 1, 70, 0, 50, 0},
        {"999", "99999", "300", "70000", "7", 255, 65535, 99, 65515, 3},
        {"255", "100", "99", "300", "3", 255, 320, 99, 300, 3},
        {"2.5", "1e9", "2.5", "50.5", "2.5", 2, 65535, 2, 50, 2},
        {"-70000", "-70000", "1e40", "1e40", "1e40", 1, 65535, 99, 65515, 3},
    };
    RecordingMessageBox messageBox;
    for (const Case &c : cases) {
        SerialLinkSettings settings = SerialLinkSettings::Defaults();
        settings.SerLink_Slave_Number = QString::fromLatin1(c.slave);
        settings.SerLink_Time_Out = QString::fromLatin1(c.timeOut);
        settings.SerLink_Retries = QString::fromLatin1(c.retries);
        settings.SerLink_Delay = QString::fromLatin1(c.delay);
        settings.SerLink_Handshaking = QString::fromLatin1(c.handshaking);
        const AppliedSerialLink applied = PRO_Aplica_SerLink(settings, Ports({1}), messageBox);
        EXPECT_EQ(applied.RTU_Actual, c.rtu) << c.slave;
        EXPECT_EQ(applied.timeOutMs, c.timeOutMs) << c.timeOut;
        EXPECT_EQ(applied.Max_Retries, c.maxRetries) << c.retries;
        EXPECT_EQ(applied.delayMs, c.delayMs) << c.delay;
        EXPECT_EQ(applied.handshaking, c.handshakingMode) << c.handshaking;
    }
}

// Port 4 is a pseudo-terminal that another program holds, port 9 a virtual null-modem's terminal
// reached through a link: the program that made a pseudo-terminal always holds it, so only the
// open decides, and both are found.
TEST_F(SerialLinkSettingsStore, ProbeFindsThePortsThatOpen)
{
    // The three pseudo-terminals and the null-modem live for the whole test, so the ports mapped
    // to them exist while the probe runs.
    PseudoTerminal second;
    PseudoTerminal fourth;
    PseudoTerminal seventh;
    const SocatPair nullModem;
    ASSERT_TRUE(nullModem.IsRunning());
    // After UnmapPorts(1) the probe is expected to find just the ports mapped here: 2, 4, 7 and 9,
    // and nothing else.
    root.UnmapPorts(1);
    root.MapPort(2, QString::fromStdString(second.FarPath()));
    root.MapPort(4, QString::fromStdString(fourth.FarPath()));
    root.MapPort(7, QString::fromStdString(seventh.FarPath()));
    root.MapPort(9, nullModem.FirstLink());
    const ForeignHolder otherProgram(QString::fromStdString(fourth.FarPath()));
    ASSERT_TRUE(otherProgram.IsHolding());
    CommPort port;
    // The probe leaves the CommPort it used closed. With 9 the highest port found, "Com 5" falls
    // back to 9.
    const PortAvailability available = PRO_Detecta_Puertos(port);
    EXPECT_EQ(available, Ports({2, 4, 7, 9}));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(ChoosePort(QStringLiteral("Com 5"), available), 9);
}

// A virtual console stands in for a serial adapter, a terminal that is no pseudo-terminal: held by a
// program that neither locks it nor asks for exclusive use, it still opens, yet it is not free.
TEST_F(SerialLinkSettingsStore, ProbeLeavesOutADeviceThatAnotherProgramHolds)
{
    const QString console = QStringLiteral("/dev/tty63");
    root.UnmapPorts(1);
    root.MapPort(3, console);
    CommPort port;
    // A first probe, with no holder, tells whether this user can open the console at all; if not,
    // there is nothing to test.
    if (!PRO_Detecta_Puertos(port)[3])
        GTEST_SKIP() << "no virtual console that this user may open";
    const ForeignHolder otherProgram(console);
    ASSERT_TRUE(otherProgram.IsHolding());
    // Once another program holds it, port 3 drops out even though it would still open.
    EXPECT_EQ(PRO_Detecta_Puertos(port), Ports({}));
}
