// The control's three windows show every text whole, at a desktop's usual fonts and at the tool's
// own font sizes: each label, button, list entry, text box, frame title and grid cell has room for
// its text where its style draws it, inside the window, and no control lies over another.
#include "tests/support/WindowTestSupport.h"

#include "PseudoTerminal.h"
#include "modbusmaster/windows/CommStatusWindow.h"
#include "modbusmaster/windows/SerialLinkDialog.h"
#include "modbusmaster/windows/TrafficGrid.h"
#include "platform/YieldWait.h"
#include "tests/support/ShownFont.h"
#include "tests/support/TextsFit.h"

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <memory>
#include <vector>

namespace
{

constexpr int WaitMs = 10000;

bool IsControl(const QWidget &widget)
{
    return qobject_cast<const QLabel *>(&widget) || qobject_cast<const QAbstractButton *>(&widget) ||
           qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QLineEdit *>(&widget) ||
           qobject_cast<const QGroupBox *>(&widget) || qobject_cast<const QListWidget *>(&widget) ||
           qobject_cast<const TrafficGrid *>(&widget);
}

// Every text of the window that is cut (see TextsFit.h), and every two controls of one parent that
// lie over each other.
QStringList CutOrOverlapping(QWidget &window)
{
    QStringList cut = CutControlTexts(window);
    std::vector<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>())
        if (widget->isVisibleTo(&window) && IsControl(*widget))
            controls.push_back(widget);
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                controls[i]->geometry().intersects(controls[j]->geometry()))
                cut << NameOf(*controls[i]) + QStringLiteral(" lies over ") + NameOf(*controls[j]);
    return cut;
}

class WholeTexts : public ControlWindowsTest, public ::testing::WithParamInterface<ShownFont>
{
protected:
    void SetUp() override
    {
        ControlWindowsTest::SetUp();
        ASSERT_TRUE(UseFont(GetParam()));
    }

    void TearDown() override
    {
        ControlWindowsTest::TearDown();
        QApplication::setFont(applicationFont_);
    }

    const QFont applicationFont_ = QApplication::font();
};

TEST_P(WholeTexts, InTheSerialLinkDialog)
{
    // Ports 1 and 16, so that the list holds its widest entry.
    PseudoTerminal first;
    PseudoTerminal last;
    settingsRoot.MapPort(1, QString::fromStdString(first.FarPath()));
    settingsRoot.MapPort(16, QString::fromStdString(last.FarPath()));
    SerialLinkSettings widest = SerialLinkSettings::Defaults();
    widest.SerLink_Slave_Number = "255";
    widest.SerLink_Time_Out = "65535";
    widest.SerLink_Delay = "65515";
    widest.SerLink_Retries = "99";
    widest.SerLink_Delay_bb = "15";
    widest.SerLink_Handshaking = "3";
    declara().serLink = widest;

    SerialLinkDialog dialog;
    dialog.show();
    EXPECT_EQ(CutOrOverlapping(dialog), QStringList());
    dialog.Expand();
    EXPECT_EQ(CutOrOverlapping(dialog), QStringList());
    EXPECT_EQ(dialog.findChild<QComboBox *>("CBO_Port")->count(), 2);
}

TEST_P(WholeTexts, InTheTrafficMonitor)
{
    SettingsStore::SaveSetting("Varbex", "ModbusMonitor", "opc", "1"); // the longer log text
    ControlWindows::LoadMonitor();
    ControlWindows::DLG_Modbus_monitor(0, 0, 0, 0); // at the size it loads with
    TrafficMonitorWindow &monitor = ControlWindows::Monitor();
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    declara().counters = TrafficCounters{most, most, most, most};
    // A request of every byte value, and a reply whose four bytes FF convert to the widest values.
    QStringList request{"23:59:59", "B", "TX"};
    for (int byte = 0; byte < 253; ++byte)
        request << QStringLiteral("%1%2")
                       .arg(byte == 0 ? " " : "")
                       .arg(byte % 256, 2, 16, QLatin1Char('0'))
                       .toUpper();
    declara().monitor->AddTrafficRow(request.join('\t'));
    declara().monitor->AddTrafficRow("23:59:59\tG\tRX\tFF\tFF\tFF\tFF");
    ASSERT_TRUE(YieldWhile(
        [&monitor] { return monitor.findChild<QLabel *>("txt_Transmitidos")->text() != " 2147483647"; },
        WaitMs));
    monitor.findChild<QAction *>("MNU_stop")->trigger();
    QTableView &bytes = monitor.Grid().ByteView();
    QTest::mouseClick(bytes.viewport(), Qt::LeftButton, Qt::NoModifier,
                      bytes.visualRect(bytes.model()->index(0, 3)).center());
    QTest::mouseClick(bytes.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      bytes.visualRect(bytes.model()->index(0, 6)).center());
    ASSERT_EQ(monitor.findChild<QLabel *>("txt_unsigned")->text(), " 4294967295");

    EXPECT_EQ(CutOrOverlapping(monitor), QStringList());
    EXPECT_EQ(CutCells(monitor.Grid().FixedView()) + CutCells(bytes), QStringList());
}

// The host's placement when it kept none is narrower than the monitor's design; the monitor keeps
// room for both frames, whole, there and at its least width.
TEST_P(WholeTexts, InTheTrafficMonitorAtANarrowPlacement)
{
    ControlWindows::LoadMonitor();
    ControlWindows::DLG_Modbus_monitor(3210, 3075, 6990, 7380);
    TrafficMonitorWindow &monitor = ControlWindows::Monitor();
    const QWidget &client = *monitor.centralWidget();
    for (const int width : {monitor.width(), 1}) {
        SCOPED_TRACE(width);
        monitor.resize(width, monitor.height());
        EXPECT_EQ(CutOrOverlapping(monitor), QStringList());
        for (const QGroupBox *frame : monitor.findChildren<QGroupBox *>())
            EXPECT_TRUE(client.rect().contains(frame->geometry()))
                << frame->title().toStdString() << " ends at " << frame->geometry().right() << " of "
                << client.width();
    }
}

TEST_P(WholeTexts, InTheStatusWindow)
{
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    declara().counters = TrafficCounters{most, most, most, most};
    ControlWindows::Muestra();
    CommStatusWindow &status = *ControlWindows::ExistingStatus();
    ASSERT_TRUE(
        YieldWhile([&status] { return status.findChild<QLabel *>("Panel2")->text().isEmpty(); }, WaitMs));
    EXPECT_EQ(CutOrOverlapping(status), QStringList());
}

// The application's own font; the tool's font sizes (8 to 11 points by halves) in the usual
// sans-serif font, which covers the Xfce and KDE desktops' 10 points; GNOME's Cantarell 11 and
// its DejaVu Sans 9.
INSTANTIATE_TEST_SUITE_P(
    Fonts, WholeTexts,
    ::testing::Values(ShownFont{"Application", nullptr, 0}, ShownFont{"Sans8", "Sans Serif", 8},
                      ShownFont{"Sans8half", "Sans Serif", 8.5}, ShownFont{"Sans9", "Sans Serif", 9},
                      ShownFont{"Sans9half", "Sans Serif", 9.5}, ShownFont{"Sans10", "Sans Serif", 10},
                      ShownFont{"Sans10half", "Sans Serif", 10.5}, ShownFont{"Sans11", "Sans Serif", 11},
                      ShownFont{"Cantarell11", "Cantarell", 11}, ShownFont{"DejaVu9", "DejaVu Sans", 9}),
    [](const ::testing::TestParamInfo<ShownFont> &row) { return std::string(row.param.name); });

} // namespace
