// The serial-link dialog: its field rules, what OK stores, Cancel, and the ports it offers.
#include "ControlOnPeer.h"
#include "tests/support/WindowTestSupport.h"

#include "PseudoTerminal.h"
#include "modbusmaster/link/SerialLinkFieldRules.h"
#include "modbusmaster/windows/SerialLinkDialog.h"
#include "platform/CommPort.h"
#include "platform/WindowTwips.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SocatPair.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <vector>

namespace
{

// The twelve keys that OK writes in the SerLink group. The OK test compares them, sorted, with the
// ini's keys, and the Cancel test expects each one to be missing.
const QStringList SerLinkKeys{"Slave Number", "Port",  "Baud Rate", "Parity",    "Format",    "Time Out",
                              "Retries",      "Delay", "Delay_bb",  "RTSEnable", "DTREnable", "Handshaking"};

class SerialLinkDialogTest : public ControlWindowsTest
{
protected:
    void SetUp() override
    {
        ControlWindowsTest::SetUp();
        // Every test starts with declara().serLink at its defaults, so values written by one test
        // never reach the next test's dialog.
        declara().serLink = SerialLinkSettings::Defaults();
    }

    SerialLinkDialog &Open()
    {
        // A new dialog replaces the last one, which is destroyed. Tests that change declara() and
        // then call Open again get a dialog built from the new values.
        dialog = std::make_unique<SerialLinkDialog>();
        return *dialog;
    }

    template <class Widget> Widget &Child(const char *name)
    {
        // Finds a child by its object name; a name that finds nothing is reported as a failure
        // carrying that name.
        auto *child = dialog->findChild<Widget *>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }

    QLineEdit &Field(const char *name) { return Child<QLineEdit>(name); }

    // Types into a field as the user does, replacing what it holds; an empty text deletes it.
    void Type(const char *name, const QString &text)
    {
        QLineEdit &field = Field(name);
        // Selecting everything first makes the typed keys replace the text. Typing through key
        // events, rather than setText, runs the field's own editing rules.
        field.selectAll();
        if (text.isEmpty())
            QTest::keyClick(&field, Qt::Key_Backspace);
        else
            QTest::keyClicks(&field, text);
    }

    void Leave(const char *name)
    {
        // A synthetic focus-out with a Tab reason runs the rules a field applies on leaving,
        // without showing the dialog or moving real focus.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&Field(name), &focusOut);
    }

    void PressOk() { QTest::mouseClick(&Child<QPushButton>("Okey"), Qt::LeftButton); }

    QStringList PortEntries()
    {
        // The port list's texts, in the order the list holds them.
        QStringList entries;
        const QComboBox &ports = Child<QComboBox>("CBO_Port");
        for (int i = 0; i < ports.count(); ++i)
            entries << ports.itemText(i);
        return entries;
    }

    std::unique_ptr<SerialLinkDialog> dialog;
};

// --- Field rules ----------------------------------------------------------------------------------

struct Typing {
    const char *field;
    QString text;
    // When true, the field is left right after typing, so its leave-time rules run before the next
    // entry is typed.
    bool leave;
};

struct RuleCase {
    const char *name;
    std::vector<Typing> typing;
    bool pressOk;                                       // then the expectations are stored keys
    std::vector<std::pair<const char *, QString>> then; // field shown, or key stored
};

class FieldRule : public SerialLinkDialogTest, public ::testing::WithParamInterface<RuleCase>
{
};

TEST_P(FieldRule, HoldsWhileEditingAndOnOk)
{
    Open();
    // Entries are typed in order, so a later field's rule sees an earlier field's value, which the
    // delay and time-out rows depend on.
    for (const Typing &typing : GetParam().typing) {
        Type(typing.field, typing.text);
        if (typing.leave)
            Leave(typing.field);
    }
    if (GetParam().pressOk)
        PressOk();
    for (const auto &[where, text] : GetParam().then)
        EXPECT_EQ(GetParam().pressOk ? Stored("SerLink", where) : Field(where).text(), text) << where;
}

// While typing, the slave number is capped at 255, keeps only its digits and becomes 1 when
// emptied, and retries keep two digits and become 0 when emptied. On leaving, a delay of 30 or an
// empty one becomes 50, and 70000 becomes 65515. A time-out below the delay plus 20 becomes that
// sum (380 gives 400), and 99999 becomes 65535. On OK, a delay between bytes of 20 becomes 15, -3
// or empty becomes 1, and text that is not a number is stored as typed.
INSTANTIATE_TEST_SUITE_P(
    SerialLinkDialog, FieldRule,
    ::testing::Values(
        RuleCase{"Slave300", {{"EDT_Slave_Number", "300", false}}, false, {{"EDT_Slave_Number", "255"}}},
        RuleCase{"SlaveDeleted", {{"EDT_Slave_Number", "", false}}, false, {{"EDT_Slave_Number", "1"}}},
        RuleCase{
            "SlaveDigitsOnly", {{"EDT_Slave_Number", "4x-2", false}}, false, {{"EDT_Slave_Number", "42"}}},
        RuleCase{"RetriesDeleted", {{"EDT_Retries", "", false}}, false, {{"EDT_Retries", "0"}}},
        RuleCase{"RetriesTwoDigits", {{"EDT_Retries", "123", false}}, false, {{"EDT_Retries", "12"}}},
        RuleCase{"Delay30TimeOut45",
                 {{"EDT_Timeout", "45", false}, {"EDT_Tx_delay", "30", true}},
                 false,
                 {{"EDT_Tx_delay", "50"}, {"EDT_Timeout", "70"}}},
        RuleCase{"DelayEmpty",
                 {{"EDT_Tx_delay", "", true}},
                 false,
                 {{"EDT_Tx_delay", "50"}, {"EDT_Timeout", "500"}}},
        RuleCase{"DelayAboveLimit",
                 {{"EDT_Tx_delay", "70000", true}},
                 false,
                 {{"EDT_Tx_delay", "65515"}, {"EDT_Timeout", "65535"}}},
        RuleCase{"TimeOut399Delay380",
                 {{"EDT_Tx_delay", "380", true}, {"EDT_Timeout", "399", true}},
                 false,
                 {{"EDT_Timeout", "400"}}},
        RuleCase{"TimeOut400Delay380",
                 {{"EDT_Tx_delay", "380", true}, {"EDT_Timeout", "400", true}},
                 false,
                 {{"EDT_Timeout", "400"}}},
        RuleCase{"TimeOutEmpty", {{"EDT_Timeout", "", true}}, false, {{"EDT_Timeout", "320"}}},
        RuleCase{"TimeOutAboveTimers", {{"EDT_Timeout", "99999", true}}, false, {{"EDT_Timeout", "65535"}}},
        RuleCase{"DelayBetweenBytes20", {{"EDT_bytes_Delay", "20", false}}, true, {{"Delay_bb", "15"}}},
        RuleCase{"DelayBetweenBytesNegative", {{"EDT_bytes_Delay", "-3", false}}, true, {{"Delay_bb", "1"}}},
        RuleCase{"DelayBetweenBytesEmpty", {{"EDT_bytes_Delay", "", false}}, true, {{"Delay_bb", "1"}}},
        RuleCase{"DelayBetweenBytesText", {{"EDT_bytes_Delay", "7 ms", false}}, true, {{"Delay_bb", "7 ms"}}},
        // Values typed without leaving their field meet the rules on OK all the same.
        RuleCase{"OkAppliesDelayRules",
                 {{"EDT_Timeout", "45", false}, {"EDT_Tx_delay", "30", false}},
                 true,
                 {{"Delay", "50"}, {"Time Out", "70"}}},
        RuleCase{"OkKeepsTimeOutForTimers", {{"EDT_Timeout", "99999", false}}, true, {{"Time Out", "65535"}}},
        RuleCase{"OkDefaultsForEmptyDelays",
                 {{"EDT_Timeout", "", false}, {"EDT_Tx_delay", "", false}},
                 true,
                 {{"Delay", "300"}, {"Time Out", "500"}}}),
    [](const ::testing::TestParamInfo<RuleCase> &row) { return std::string(row.param.name); });

// Texts already within a rule come back unchanged, leading zeros included. An empty time-out
// becomes the delay plus 20, here 65515 + 20 = 65535.
TEST(SerialLinkFieldRules, KeepTextsThatHoldUnchanged)
{
    EXPECT_EQ(SlaveNumberRule("007"), "007");
    EXPECT_EQ(RetriesRule("99"), "99");
    EXPECT_EQ(TxDelayRule("65515"), "65515");
    EXPECT_EQ(TimeOutRule("65535", "65515"), "65535");
    EXPECT_EQ(TimeOutRule("", "65515"), "65535");
    EXPECT_EQ(DelayBetweenBytesRule("0"), "0");
}

// --- OK, Cancel, the close box -----------------------------------------------------------------------

TEST_F(SerialLinkDialogTest, OkStoresAllTwelveSettingsAndAsksForAReopen)
{
    auto terminal = std::make_unique<PseudoTerminal>();
    // Mapping Com 2 to a pseudo-terminal gives the dialog one free port to offer, and that is the
    // port stored.
    settingsRoot.MapPort(2, QString::fromStdString(terminal->FarPath()));
    Open();
    Type("EDT_Slave_Number", "17");
    Child<QComboBox>("CBO_Baudrate").setCurrentText("38400");
    Child<QComboBox>("CBO_Parity").setCurrentText("Even");
    Child<QComboBox>("CBO_Format").setCurrentText("7 bits, 2 stop");
    Child<QRadioButton>("CHK_NoRTS").setChecked(true);
    Child<QRadioButton>("CHK_NoDTR").setChecked(true);
    // Handshaking is stored as the index chosen, here 2.
    Child<QComboBox>("CBO_Handshaking").setCurrentIndex(2);
    Type("EDT_Tx_delay", "120");
    Type("EDT_Timeout", "800");
    Type("EDT_Retries", "5");
    Type("EDT_bytes_Delay", "4");
    PressOk();

    // The two zeros are RTS and DTR, whose No buttons are checked.
    const QStringList expected{"17", "Com 2", "38400", "Even", "7 bits, 2 stop", "800", "120", "5",
                               "4",  "0",     "0",     "2"};
    // Keyed by the settings' own order: slave, port, baud rate, parity, format, time-out,
    // delay... as the store lists them.
    const SerialLinkSettings stored = SerialLinkSettings::Read();
    EXPECT_EQ(QStringList({stored.SerLink_Slave_Number, stored.SerLink_Port, stored.SerLink_Baud_Rate,
                           stored.SerLink_Parity, stored.SerLink_Format, stored.SerLink_Time_Out,
                           stored.SerLink_Delay, stored.SerLink_Retries, stored.SerLink_Delay_bb,
                           stored.SerLink_RTSEnable, stored.SerLink_DTREnable, stored.SerLink_Handshaking}),
              expected);
    // Both key lists are sorted, so only the set of keys counts: the group must hold exactly the
    // twelve names.
    QSettings ini(QDir(settingsRoot.Path()).filePath("Varbex/Varbex.ini"), QSettings::IniFormat);
    ini.beginGroup("SerLink");
    QStringList keys = ini.childKeys();
    QStringList sortedTable = SerLinkKeys;
    keys.sort();
    sortedTable.sort();
    EXPECT_EQ(keys, sortedTable);

    // OK also applies the settings in memory. RTU_Actual takes the slave number as a number,
    // Reabrir_Puerto asks for the port to be reopened, and the dialog closes as accepted.
    EXPECT_EQ(declara().serLink, stored);
    EXPECT_EQ(declara().RTU_Actual, 17);
    EXPECT_TRUE(declara().Reabrir_Puerto);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
}

// Settings that cannot be kept are told, with their file and the reason, and hold for this run.
TEST_F(SerialLinkDialogTest, OkTellsSettingsThatCouldNotBeSavedAndAppliesThem)
{
    const QString ini = QDir(settingsRoot.Path()).filePath("Varbex/Varbex.ini");
    Open();
    messageBox.notices.clear(); // that no port was found
    Type("EDT_Slave_Number", "17");
    {
        // The limit is set to the ini's current size, so saving cannot grow the file. The limit is
        // lifted when the block ends, before the file is read back.
        const FileSizeLimit limit(QFileInfo(ini).size());
        PressOk();
    }
    // One notice names the file and the system's reason. The file keeps slave "1", while memory
    // holds 17.
    EXPECT_EQ(messageBox.notices,
              QStringList{"The port settings could not be saved in " + ini + ": File too large."});
    EXPECT_EQ(SerialLinkSettings::Read().SerLink_Slave_Number, "1");
    EXPECT_EQ(declara().serLink.SerLink_Slave_Number, "17");
    EXPECT_EQ(declara().RTU_Actual, 17);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SerialLinkDialogTest, CancelAndTheCloseBoxChangeNothing)
{
    // The same edits are made and then dropped, once by Cancel (Command2) and once by the close
    // box. Showing the dialog first makes the visibility check meaningful.
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Cancel");
        Open();
        dialog->show();
        Type("EDT_Slave_Number", "9");
        Type("EDT_Tx_delay", "700");
        Leave("EDT_Tx_delay");
        Child<QComboBox>("CBO_Handshaking").setCurrentIndex(3);
        if (byCloseBox)
            dialog->close();
        else
            QTest::mouseClick(&Child<QPushButton>("Command2"), Qt::LeftButton);

        EXPECT_FALSE(dialog->isVisible());
        // Nothing reaches memory or the file: the settings stay at their defaults, RTU_Actual
        // stays 0, no reopen is asked, and every key reads "<missing>".
        EXPECT_EQ(declara().serLink, SerialLinkSettings::Defaults());
        EXPECT_EQ(declara().RTU_Actual, 0);
        EXPECT_FALSE(declara().Reabrir_Puerto);
        for (const QString &key : SerLinkKeys)
            EXPECT_EQ(Stored("SerLink", key), "<missing>") << key.toStdString();
    }
}

// A stored handshaking value that names no entry shows "None"; no entry chosen stores "0".
TEST_F(SerialLinkDialogTest, HandshakingOutsideItsEntriesIsNone)
{
    // An index past the entries, a negative one, a non-number and a fraction each show None.
    for (const char *stored : {"7", "-1", "x", "3.5"}) {
        declara().serLink.SerLink_Handshaking = stored;
        Open();
        EXPECT_EQ(Child<QComboBox>("CBO_Handshaking").currentText(), "None") << stored;
    }
    declara().serLink.SerLink_Handshaking = "3";
    Open();
    // A stored "3" selects ComRTSXOnXOff, the entry at index 3.
    EXPECT_EQ(Child<QComboBox>("CBO_Handshaking").currentText(), "ComRTSXOnXOff");
    // Index -1 leaves no entry chosen.
    Child<QComboBox>("CBO_Handshaking").setCurrentIndex(-1);
    PressOk();
    EXPECT_EQ(Stored("SerLink", "Handshaking"), "0");
}

TEST_F(SerialLinkDialogTest, ShowsTheStoredValuesAndKeepsUnknownListTextsUnselected)
{
    // Stored texts are trimmed and checked before they show. " 0 " shows 1, " Odd " selects Odd
    // and empty retries show 0. RTS "0" checks No RTS while DTR keeps Yes, and 14400, which is not
    // in the baud list, selects nothing.
    declara().serLink.SerLink_Slave_Number = " 0 ";
    declara().serLink.SerLink_Baud_Rate = "14400";
    declara().serLink.SerLink_Parity = " Odd ";
    declara().serLink.SerLink_RTSEnable = "0";
    declara().serLink.SerLink_Retries = "";
    Open();
    EXPECT_EQ(Field("EDT_Slave_Number").text(), "1");
    EXPECT_EQ(Field("EDT_Retries").text(), "0");
    EXPECT_EQ(Child<QComboBox>("CBO_Baudrate").currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>("CBO_Parity").currentText(), "Odd");
    EXPECT_TRUE(Child<QRadioButton>("CHK_NoRTS").isChecked());
    EXPECT_TRUE(Child<QRadioButton>("CHK_YesDTR").isChecked());
    PressOk();
    // With no baud rate chosen, OK stores 9600.
    EXPECT_EQ(Stored("SerLink", "Baud Rate"), "9600");
}

// A stored value meets its field's rule before the field shows it, so that a field's length
// never cuts it, and OK stores what the control applied.
struct StoredCase {
    const char *name;
    // Member pointer to the setting this case overwrites before the dialog opens.
    QString SerialLinkSettings::*setting;
    QString stored;
    const char *field;
    const char *key;
    QString shown;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const StoredCase &stored, std::ostream *out)
{
    *out << stored.name;
}

class StoredValue : public SerialLinkDialogTest, public ::testing::WithParamInterface<StoredCase>
{
};

TEST_P(StoredValue, MeetsTheFieldsRuleBeforeItShows)
{
    // Writes the stored text through the case's member pointer, into the settings the dialog reads
    // when it opens.
    declara().serLink.*GetParam().setting = GetParam().stored;
    Open();
    EXPECT_EQ(Field(GetParam().field).text(), GetParam().shown);
    PressOk();
    EXPECT_EQ(Stored("SerLink", GetParam().key), GetParam().shown);
}

// Retries of 150 show 99 and 007 shows 7. A time-out of 123456 shows 65535, and 100 shows 320, as
// an empty time-out does. A delay of 123456 shows 65515, and a delay between bytes of 123456 shows
// 15.
INSTANTIATE_TEST_SUITE_P(
    SerialLinkDialog, StoredValue,
    ::testing::Values(
        StoredCase{"Retries150", &SerialLinkSettings::SerLink_Retries, "150", "EDT_Retries", "Retries", "99"},
        StoredCase{"Retries007", &SerialLinkSettings::SerLink_Retries, "007", "EDT_Retries", "Retries", "7"},
        StoredCase{"TimeOut123456", &SerialLinkSettings::SerLink_Time_Out, "123456", "EDT_Timeout",
                   "Time Out", "65535"},
        StoredCase{"TimeOutBelowDelay", &SerialLinkSettings::SerLink_Time_Out, "100", "EDT_Timeout",
                   "Time Out", "320"},
        StoredCase{"Delay123456", &SerialLinkSettings::SerLink_Delay, "123456", "EDT_Tx_delay", "Delay",
                   "65515"},
        StoredCase{"DelayBetweenBytes123456", &SerialLinkSettings::SerLink_Delay_bb, "123456",
                   "EDT_bytes_Delay", "Delay_bb", "15"}),
    [](const ::testing::TestParamInfo<StoredCase> &row) { return std::string(row.param.name); });

// Collapsed, the dialog shows its basic part and nothing below it; expanded, everything. Its
// size is the designed one at the least, more where the font needs it.
TEST_F(SerialLinkDialogTest, OpensCollapsedEveryTime)
{
    // There are two openings: the first leaves the dialog expanded before closing it, so the
    // second proves that each opening starts collapsed.
    for (int opening = 0; opening < 2; ++opening) {
        // The call returns with the dialog open, and SerialLink_Abierto marks it as open.
        ControlWindows::DLG_Serial_Link(false);
        SerialLinkDialog *shown = ControlWindows::ExistingSerialLink();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(declara().SerialLink_Abierto);
        const auto bottomOf = [shown](const char *name) {
            return shown->findChild<QWidget *>(name)->geometry().bottom();
        };
        const QSize collapsed = shown->size();
        // The designed sizes are given in twips and converted with TwipsToPixels; the dialog may
        // be larger than them.
        EXPECT_GE(collapsed.width(), TwipsToPixels(5850));
        EXPECT_GE(collapsed.height(), TwipsToPixels(1515));
        // Collapsed, the baud-rate list ends inside the dialog, and the parity list starts at or
        // below its bottom edge.
        EXPECT_LT(bottomOf("CBO_Baudrate"), collapsed.height());
        EXPECT_GE(shown->findChild<QComboBox *>("CBO_Parity")->geometry().top(), collapsed.height());
        auto *down = shown->findChild<QToolButton *>("BOT_Advanced_down");
        auto *up = shown->findChild<QToolButton *>("Bot_Advanced_up");
        EXPECT_TRUE(down->isVisible());
        EXPECT_FALSE(up->isVisible());
        // Expanding keeps the width, grows the height to at least the designed expanded size and
        // swaps which arrow button shows.
        QTest::mouseClick(down, Qt::LeftButton);
        EXPECT_EQ(shown->width(), collapsed.width());
        EXPECT_GE(shown->height(), TwipsToPixels(4095));
        EXPECT_LT(bottomOf("CBO_Handshaking"), shown->height());
        EXPECT_TRUE(up->isVisible());
        EXPECT_FALSE(down->isVisible());
        // Expanded as often as it is collapsed, its size is the same each time.
        QTest::mouseClick(up, Qt::LeftButton);
        EXPECT_EQ(shown->size(), collapsed);
        QTest::mouseClick(down, Qt::LeftButton);
        shown->close();
        // Closing deletes the dialog later; flushing the deferred deletes lets ExistingSerialLink
        // report none.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ControlWindows::ExistingSerialLink(), nullptr);
    }
}

// --- Ports ----------------------------------------------------------------------------------------

// Port 3 is held by the control itself, port 4 by another port object (a locking program), port 5
// is a virtual null-modem's terminal, which socat holds, reached through a link; port 6 is free;
// the rest name nothing.
TEST_F(SerialLinkDialogTest, OffersFreePortsAndTheControlsOwnPort)
{
    std::vector<std::unique_ptr<PseudoTerminal>> terminals;
    // Ports 3, 4 and 6 get pseudo-terminals, and port 5 gets socat's link below.
    for (int port : {3, 4, 6}) {
        terminals.push_back(std::make_unique<PseudoTerminal>());
        settingsRoot.MapPort(port, QString::fromStdString(terminals.back()->FarPath()));
    }
    const SocatPair nullModem;
    ASSERT_TRUE(nullModem.IsRunning());
    settingsRoot.MapPort(5, nullModem.FirstLink());
    CommPort control;
    control.setPortNumber(3);
    control.setPortOpen(true);
    // Port 3 is open and also Puerto_Actual, which keeps it offered. Port 4 is open but is not
    // Puerto_Actual, so it is left out.
    declara().Puerto_Actual = 3;
    CommPort lockingProgram;
    lockingProgram.setPortNumber(4);
    lockingProgram.setPortOpen(true);
    declara().serLink.SerLink_Port = "Com 4";

    Open();
    EXPECT_EQ(PortEntries(), QStringList({"Com 3", "Com 5", "Com 6"}));
    const QComboBox &ports = Child<QComboBox>("CBO_Port");
    // Each entry's tooltip data is the device path behind it: Com 3's terminal, then Com 5's link.
    EXPECT_EQ(ports.itemData(0, Qt::ToolTipRole).toString(), QString::fromStdString(terminals[0]->FarPath()));
    EXPECT_EQ(ports.itemData(1, Qt::ToolTipRole).toString(), nullModem.FirstLink());
    // The stored port is busy: the highest offered one is chosen.
    EXPECT_EQ(ports.currentText(), "Com 6");
    EXPECT_TRUE(messageBox.notices.isEmpty());
    // Building the list leaves the control's port open.
    EXPECT_TRUE(control.PortOpen());
    // Puertos_Disponibles, indexed 1 to 16, is true for exactly the ports offered.
    for (int port = 1; port <= 16; ++port)
        EXPECT_EQ(declara().Puertos_Disponibles[port], port == 3 || port == 5 || port == 6) << port;
}

TEST_F(SerialLinkDialogTest, StoredPortIsChosenWhenFree)
{
    std::vector<std::unique_ptr<PseudoTerminal>> terminals;
    for (int port : {2, 9}) {
        terminals.push_back(std::make_unique<PseudoTerminal>());
        settingsRoot.MapPort(port, QString::fromStdString(terminals.back()->FarPath()));
    }
    // Com 2 is free, so it is chosen over the higher Com 9.
    declara().serLink.SerLink_Port = "Com 2";
    Open();
    EXPECT_EQ(PortEntries(), QStringList({"Com 2", "Com 9"}));
    EXPECT_EQ(Child<QComboBox>("CBO_Port").currentText(), "Com 2");
}

TEST_F(SerialLinkDialogTest, NoPortMeansOneNoticeAndOkStoresCom1)
{
    // No port is mapped here, so nothing is offered and the stored Com 7 cannot be chosen.
    declara().serLink.SerLink_Port = "Com 7";
    Open();
    EXPECT_EQ(messageBox.notices, QStringList({"No ports available were found!"}));
    EXPECT_TRUE(PortEntries().isEmpty());
    // With an empty list, OK stores Com 1 and adds no second notice.
    PressOk();
    EXPECT_EQ(Stored("SerLink", "Port"), "Com 1");
    EXPECT_EQ(messageBox.notices.size(), 1);
}

// The list's tip tells the device behind the number: for a mapped port, for a default one and for
// the stored port when it is missing, whether the device is there; and it follows the choice.
TEST_F(SerialLinkDialogTest, TheListsTipNamesTheDeviceOfThePortAndWhetherItIsPresent)
{
    const PseudoTerminal terminal;
    const QString mapped = QString::fromStdString(terminal.FarPath());
    settingsRoot.MapPort(2, mapped);
    settingsRoot.MapPort(5, QString()); // the default, /dev/ttyUSB0
    declara().Puerto_Actual = 5;        // offered though its device may be missing
    declara().serLink.SerLink_Port = "Com 2";
    Open();
    auto &ports = Child<QComboBox>("CBO_Port");
    ASSERT_EQ(PortEntries(), QStringList({"Com 2", "Com 5"}));
    // The tip names the chosen port's device, and changing the choice updates the tip.
    EXPECT_EQ(ports.toolTip(), "Com 2 opens " + mapped + " (present)");
    ports.setCurrentIndex(1);
    EXPECT_EQ(ports.toolTip(), QStringLiteral("Com 5 opens /dev/ttyUSB0 (%1)")
                                   .arg(QFileInfo::exists("/dev/ttyUSB0") ? "present" : "not present"));

    // With no control port set and Com 2 mapped to a file that does not exist, nothing is offered,
    // and the tip describes the stored Com 7 as not present.
    declara().Puerto_Actual = 0;
    declara().serLink.SerLink_Port = "Com 7";
    settingsRoot.MapPort(2, settingsRoot.FilePath("absent"));
    Open();
    ASSERT_TRUE(PortEntries().isEmpty());
    EXPECT_EQ(Child<QComboBox>("CBO_Port").toolTip(),
              "Com 7 opens " + settingsRoot.FilePath("absent") + " (not present)");
}

// The modal dialog of a polling control: the control's own port is offered though it is open,
// and OK asks the control to reopen it.
using DialogOnPeer = ControlOnPeer;

TEST_F(DialogOnPeer, ModalDialogOffersThePortInUseAndAsksForAReopen)
{
    // A control polls block 40001..40010 and has already sent a request, so its port is open
    // before the dialog opens.
    CreateControl();
    AddBlock(40001, 40010);
    StartPolling();
    ASSERT_TRUE(WaitForRequests(1));

    QStringList offered;
    // Queued with zero delay, this lambda runs inside the modal dialog's event loop, because
    // DLG_Serial_Link(true) does not return until the dialog closes. It records the ports offered,
    // sets slave 9 and presses OK.
    QTimer::singleShot(0, [&offered] {
        SerialLinkDialog *dialog = ControlWindows::ExistingSerialLink();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isModal());
        const auto *ports = dialog->findChild<QComboBox *>("CBO_Port");
        for (int i = 0; i < ports->count(); ++i)
            offered << ports->itemText(i);
        dialog->findChild<QLineEdit *>("EDT_Slave_Number")->setText("9");
        QTest::mouseClick(dialog->findChild<QPushButton *>("Okey"), Qt::LeftButton);
    });
    varbex_->DLG_Serial_Link(true);

    // Only Com 1, the port the polling control holds, is offered.
    EXPECT_EQ(offered, QStringList({"Com 1"}));
    EXPECT_TRUE(declara().Reabrir_Puerto);
    // The new slave number takes effect on the control and in the stored settings, and no notice
    // is shown.
    EXPECT_EQ(varbex_->FUN_RTU(), "9");
    EXPECT_EQ(SettingsStore::GetSetting("Varbex", "SerLink", "Slave Number"), "9");
    EXPECT_TRUE(notices_.notices.isEmpty());
    // The closed dialog is removed by a deferred delete; flushing it leaves no dialog to find.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ControlWindows::ExistingSerialLink(), nullptr);
}

} // namespace
