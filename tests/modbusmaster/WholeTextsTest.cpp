// The control's three windows show every text whole, at a desktop's usual fonts and at the tool's
// own font sizes: each label, button, list entry, text box, frame title and grid cell has room for
// its text where its style draws it, inside the window, and no control lies over another.
#include "WindowTestSupport.h"

#include "PseudoTerminal.h"
#include "modbusmaster/windows/CommStatusWindow.h"
#include "modbusmaster/windows/SerialLinkDialog.h"
#include "modbusmaster/windows/TrafficGrid.h"
#include "platform/YieldWait.h"
#include "tests/ShownFont.h"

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

struct TextInArea {
    QString text;
    QRect area; // where the control draws it, in the control's coordinates
};

QString WithoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Where a control draws its texts, as its style lays them out.
std::vector<TextInArea> TextsOf(const QWidget &widget)
{
    QStyle *style = widget.style();
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        const int margin = label->margin();
        return {{label->text(), label->contentsRect().adjusted(margin, margin, -margin, -margin)}};
    }
    if (const auto *radio = qobject_cast<const QRadioButton *>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return {{WithoutMnemonic(radio->text()),
                 style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)}};
    }
    if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return {{WithoutMnemonic(button->text()),
                 style->subElementRect(QStyle::SE_PushButtonContents, &option, button)}};
    }
    if (const auto *list = qobject_cast<const QComboBox *>(&widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        // The entry shown is drawn a pixel in from each side of the edit field.
        const QRect field =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .adjusted(1, 0, -1, 0);
        std::vector<TextInArea> entries;
        for (int i = 0; i < list->count(); ++i)
            entries.push_back({list->itemText(i), field});
        return entries;
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(&widget)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        // A line edit keeps two pixels each side of its text.
        const QRect area = style->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins())
                               .adjusted(2, 0, -2, 0);
        return {{field->text(), area}};
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(&widget); frame && !frame->title().isEmpty()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        // A blank after the title needs no room.
        QString title = frame->title();
        while (title.endsWith(QLatin1Char(' ')))
            title.chop(1);
        return {
            {title, style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)}};
    }
    return {};
}

bool IsControl(const QWidget &widget)
{
    return qobject_cast<const QLabel *>(&widget) || qobject_cast<const QAbstractButton *>(&widget) ||
           qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QLineEdit *>(&widget) ||
           qobject_cast<const QGroupBox *>(&widget) || qobject_cast<const QListWidget *>(&widget) ||
           qobject_cast<const TrafficGrid *>(&widget);
}

QString NameOf(const QWidget &widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

QString Describe(const QString &text, const QSize &needed, const QRect &area)
{
    return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(area.width())
        .arg(area.height());
}

// Every text of the window's shown controls that is cut, and every two controls of one parent
// that lie over each other. A control wholly outside the window (the collapsed part of a dialog)
// shows nothing and counts as whole.
QStringList CutTexts(QWidget &window)
{
    QStringList cut;
    std::vector<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window) || !IsControl(*widget))
            continue;
        controls.push_back(widget);
        const QFontMetrics metrics = widget->fontMetrics();
        for (const TextInArea &shown : TextsOf(*widget)) {
            const QSize needed(metrics.horizontalAdvance(shown.text), metrics.height());
            const QRect inWindow(widget->mapTo(&window, shown.area.topLeft()), shown.area.size());
            if (!inWindow.intersects(window.rect()))
                continue;
            if (shown.area.width() < needed.width() || shown.area.height() < needed.height())
                cut << NameOf(*widget) + QStringLiteral(": ") + Describe(shown.text, needed, shown.area);
            for (QWidget *outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
                const QRect inOuter(widget->mapTo(outer, shown.area.topLeft()), shown.area.size());
                if (!outer->rect().contains(inOuter))
                    cut << NameOf(*widget) + QStringLiteral(": \"") + shown.text +
                               QStringLiteral("\" reaches out of ") + NameOf(*outer);
                if (outer == &window)
                    break;
            }
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                controls[i]->geometry().intersects(controls[j]->geometry()))
                cut << NameOf(*controls[i]) + QStringLiteral(" lies over ") + NameOf(*controls[j]);
    return cut;
}

// Every grid cell whose column is too narrow, or whose row too low, for its text.
QStringList CutCells(const QTableView &view)
{
    QStringList cut;
    const QAbstractItemModel &model = *view.model();
    const QFontMetrics metrics = view.fontMetrics();
    // An item view keeps a margin each side of a cell's text.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (view.isColumnHidden(column))
                continue;
            const QString text = model.index(row, column).data().toString();
            const QSize needed(metrics.horizontalAdvance(text) + 2 * margin, metrics.height());
            const QRect cell(0, 0, view.columnWidth(column), view.rowHeight(row));
            if (!text.isEmpty() && (cell.width() < needed.width() || cell.height() < needed.height()))
                cut << QStringLiteral("cell %1,%2: ").arg(row).arg(column) + Describe(text, needed, cell);
        }
    }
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
    EXPECT_EQ(CutTexts(dialog), QStringList());
    dialog.Expand();
    EXPECT_EQ(CutTexts(dialog), QStringList());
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

    EXPECT_EQ(CutTexts(monitor), QStringList());
    EXPECT_EQ(CutCells(monitor.Grid().FixedView()) + CutCells(bytes), QStringList());
}

TEST_P(WholeTexts, InTheStatusWindow)
{
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    declara().counters = TrafficCounters{most, most, most, most};
    ControlWindows::Muestra();
    CommStatusWindow &status = *ControlWindows::ExistingStatus();
    ASSERT_TRUE(
        YieldWhile([&status] { return status.findChild<QLabel *>("Panel2")->text().isEmpty(); }, WaitMs));
    EXPECT_EQ(CutTexts(status), QStringList());
}

// The application's own font; the tool's font sizes (8 to 11 points by halves) in the usual
// sans-serif font, which covers the Xfce and KDE desktops' 10 points; GNOME's Cantarell 11.
INSTANTIATE_TEST_SUITE_P(
    Fonts, WholeTexts,
    ::testing::Values(ShownFont{"Application", nullptr, 0}, ShownFont{"Sans8", "Sans Serif", 8},
                      ShownFont{"Sans8half", "Sans Serif", 8.5}, ShownFont{"Sans9", "Sans Serif", 9},
                      ShownFont{"Sans9half", "Sans Serif", 9.5}, ShownFont{"Sans10", "Sans Serif", 10},
                      ShownFont{"Sans10half", "Sans Serif", 10.5}, ShownFont{"Sans11", "Sans Serif", 11},
                      ShownFont{"Cantarell11", "Cantarell", 11}),
    [](const ::testing::TestParamInfo<ShownFont> &row) { return std::string(row.param.name); });

} // namespace
