#include "modbusmaster/windows/SerialLinkDialog.h"

#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/link/DialogPortProbe.h"
#include "modbusmaster/link/PortDeviceText.h"
#include "modbusmaster/link/SerialLinkFieldRules.h"
#include "platform/PortMap.h"
#include "platform/WidestText.h"
#include "runtime/NumberReading.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <tuple>

namespace
{

constexpr int ClientWidth = 5850;
constexpr int CollapsedHeight = 1515;
constexpr int ExpandedHeight = 4095;
constexpr int LabelLeft = 120;
constexpr int LabelGap = 60;

const QStringList HandshakingEntries{QStringLiteral("None"), QStringLiteral("ComXOnXOff"),
                                     QStringLiteral("ComRTS"), QStringLiteral("ComRTSXOnXOff")};

// A label right-aligned against the left edge of its field.
void AddLabel(TwipsLayout &layout, QWidget *parent, const QString &text, const QRect &fieldTwips,
              int labelLeft = LabelLeft)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout.Add(*label,
               QRect(labelLeft, fieldTwips.y(), fieldTwips.x() - LabelGap - labelLeft, fieldTwips.height()));
}

// A list with its label and its entries, none selected; as wide as its widest entry needs.
QComboBox *AddLabelledList(TwipsLayout &layout, QWidget *parent, const QString &label, const QString &name,
                           const QRect &twips, const QStringList &entries)
{
    AddLabel(layout, parent, label, twips);
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout.Add(*list, twips);
    list->addItems(entries);
    list->setCurrentIndex(-1);
    return list;
}

// Two option buttons "Yes" and "No" with their label, in a frame of their own so that they
// exclude each other.
std::pair<QRadioButton *, QRadioButton *> AddYesNoPair(TwipsLayout &layout, QWidget *parent,
                                                       const QString &label, const QString &yesName,
                                                       const QString &noName, const QRect &frameTwips)
{
    AddLabel(layout, parent, label, frameTwips);
    auto *frame = new QGroupBox(parent);
    layout.Add(*frame, frameTwips);
    auto *yes = new QRadioButton(QStringLiteral("Yes"), frame);
    auto *no = new QRadioButton(QStringLiteral("No"), frame);
    yes->setObjectName(yesName);
    no->setObjectName(noName);
    layout.Add(*yes, QRect(90, 90, 600, 285));
    layout.Add(*no, QRect(780, 90, 600, 285));
    return {yes, no};
}

// The size a text box needs to show a value of so many digits whole: the style's box around the
// text, and the two pixels a QLineEdit keeps each side of it.
QSize NeededFor(const QLineEdit &field, int digits)
{
    constexpr int LineEditTextMargin = 2;
    const QFontMetrics metrics = field.fontMetrics();
    const QMargins margins = field.textMargins();
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const int textWidth = metrics.horizontalAdvance(WidestText(metrics, QString(digits, u'9'))) +
                          2 * LineEditTextMargin + margins.left() + margins.right();
    const QSize box = field.style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                      QSize(textWidth, metrics.height()), &field);
    return QSize(box.width(), field.sizeHint().height());
}

// Selects the first entry that equals the text, blanks at both ends not counting; none when
// there is no such entry.
void SelectEntry(QComboBox &list, const QString &text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i).trimmed() == wanted) {
            list.setCurrentIndex(i);
            return;
        }
    }
    list.setCurrentIndex(-1);
}

// A stored handshaking value that names none of the four entries shows "None".
int HandshakingPosition(const QString &stored)
{
    const double value = TextToNumber(stored);
    if (value < -0.5 || value > HandshakingEntries.size())
        return 0;
    // Rounded half to even, 3.5 names no entry either.
    const int position = ToInt16(value);
    return position < HandshakingEntries.size() ? position : 0;
}

using FieldRule = QString (*)(const QString &);

void ApplyRule(QLineEdit *field, FieldRule rule)
{
    const QString ruled = rule(field->text());
    if (ruled != field->text())
        field->setText(ruled);
}

// Keeps a field's text within its rule whenever it changes.
void KeepRule(QLineEdit *field, FieldRule rule)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field, rule] { ApplyRule(field, rule); });
}

// A text box with its label, wide enough for values of so many digits; maxLength 0 sets no limit,
// a null validator lets every key pass.
QLineEdit *AddLabelledField(TwipsLayout &layout, QWidget *parent, const QString &label, const QString &name,
                            const QRect &twips, int digits, int maxLength, const QValidator *validator,
                            int labelLeft = LabelLeft)
{
    AddLabel(layout, parent, label, twips, labelLeft);
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    field->setValidator(validator);
    layout.Add(*field, twips, NeededFor(*field, digits));
    return field;
}

// A stored value shows as its field's rule makes it, so that OK stores what the control applies,
// never a text the field has cut. A text the rule keeps that is longer than the field ("007")
// shows as its whole number.
void ShowStored(QLineEdit &field, const QString &ruled)
{
    field.setText(ruled.size() <= field.maxLength() ? ruled : QString::number(ToInt32(TextToNumber(ruled))));
}

QString TrimmedOr(const QString &text, const char *defaultText)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString::fromLatin1(defaultText) : trimmed;
}

} // namespace

SerialLinkDialog::SerialLinkDialog(QWidget *parent)
    : QDialog(parent),
      digitsOnly_(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this))
{
    setObjectName(QStringLiteral("Seriallink"));
    setWindowTitle(QStringLiteral("Port Settings"));
    BuildBasicPart();
    BuildAdvancedPart();
    Load();
    connect(CBO_Port, &QComboBox::currentIndexChanged, this, &SerialLinkDialog::ShowChosenDevice);
    // Once the lists hold their entries.
    layout_.Apply();
    Collapse();
}

void SerialLinkDialog::BuildBasicPart()
{
    // Slave numbers have at most three digits.
    EDT_Slave_Number =
        AddLabelledField(layout_, this, QStringLiteral("Target slave number :"),
                         QStringLiteral("EDT_Slave_Number"), QRect(2070, 120, 615, 315), 3, 0, digitsOnly_);
    KeepRule(EDT_Slave_Number, SlaveNumberRule);

    CBO_Port = AddLabelledList(layout_, this, QStringLiteral("Port :"), QStringLiteral("CBO_Port"),
                               QRect(1200, 570, 1500, 315), {});
    CBO_Baudrate = AddLabelledList(layout_, this, QStringLiteral("Baudrate :"),
                                   QStringLiteral("CBO_Baudrate"), QRect(1200, 1050, 1500, 315),
                                   {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
                                    QStringLiteral("57600"), QStringLiteral("115200")});

    auto *okey = new QPushButton(QStringLiteral("&Ok"), this);
    okey->setObjectName(QStringLiteral("Okey"));
    layout_.Add(*okey, QRect(4080, 120, 1665, 350));
    okey->setDefault(true);
    connect(okey, &QPushButton::clicked, this, &SerialLinkDialog::Okey_Click);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    layout_.Add(*cancel, QRect(4080, 570, 1665, 350));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    BOT_Advanced_down = new QToolButton(this);
    BOT_Advanced_down->setObjectName(QStringLiteral("BOT_Advanced_down"));
    BOT_Advanced_down->setArrowType(Qt::DownArrow);
    layout_.Add(*BOT_Advanced_down, QRect(4080, 1020, 1665, 345));
    connect(BOT_Advanced_down, &QToolButton::clicked, this, &SerialLinkDialog::Expand);
    Bot_Advanced_up = new QToolButton(this);
    Bot_Advanced_up->setObjectName(QStringLiteral("Bot_Advanced_up"));
    Bot_Advanced_up->setArrowType(Qt::UpArrow);
    layout_.Add(*Bot_Advanced_up, QRect(4080, 1020, 1665, 345));
    connect(Bot_Advanced_up, &QToolButton::clicked, this, &SerialLinkDialog::Collapse);
}

void SerialLinkDialog::BuildAdvancedPart()
{
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    layout_.Add(*rule, QRect(30, 1530, 5700, 50), QSize(0, 0));

    CBO_Parity = AddLabelledList(layout_, this, QStringLiteral("Parity :"), QStringLiteral("CBO_Parity"),
                                 QRect(1290, 1620, 1500, 315),
                                 {QStringLiteral("None"), QStringLiteral("Even"), QStringLiteral("Odd")});
    CBO_Format = AddLabelledList(layout_, this, QStringLiteral("Format :"), QStringLiteral("CBO_Format"),
                                 QRect(1290, 2010, 1500, 315),
                                 {QStringLiteral("8 bits, 1 stop"), QStringLiteral("8 bits, 2 stop"),
                                  QStringLiteral("7 bits, 1 stop"), QStringLiteral("7 bits, 2 stop")});
    std::tie(CHK_YesRTS, CHK_NoRTS) =
        AddYesNoPair(layout_, this, QStringLiteral("RTS Enable :"), QStringLiteral("CHK_YesRTS"),
                     QStringLiteral("CHK_NoRTS"), QRect(1290, 2340, 1485, 435));
    std::tie(CHK_YesDTR, CHK_NoDTR) =
        AddYesNoPair(layout_, this, QStringLiteral("DTR Enable :"), QStringLiteral("CHK_YesDTR"),
                     QStringLiteral("CHK_NoDTR"), QRect(1290, 2790, 1485, 435));
    CBO_Handshaking =
        AddLabelledList(layout_, this, QStringLiteral("Handshaking :"), QStringLiteral("CBO_Handshaking"),
                        QRect(1260, 3240, 1500, 315), HandshakingEntries);

    auto *control = new QGroupBox(QStringLiteral(" Control "), this);
    layout_.Add(*control, QRect(2850, 1830, 2955, 1485));
    const auto controlField = [this, control](const char *label, const char *name, int line, int maxLength,
                                              bool digitsOnly) {
        constexpr int ControlLabelLeft = 60;
        return AddLabelledField(layout_, control, QString::fromLatin1(label), QString::fromLatin1(name),
                                QRect(2160, 240 + 300 * line, 675, 270), maxLength, maxLength,
                                digitsOnly ? digitsOnly_ : nullptr, ControlLabelLeft);
    };
    EDT_Timeout = controlField("Time out (mS):", "EDT_Timeout", 0, 5, true);
    EDT_Retries = controlField("Retries :", "EDT_Retries", 1, 2, true);
    KeepRule(EDT_Retries, RetriesRule);
    EDT_Tx_delay = controlField("RTS/TX Delay (mS):", "EDT_Tx_delay", 2, 5, true);
    // This one the user may type anything into; OK sorts it out.
    EDT_bytes_Delay = controlField("Delay between bytes(mS):", "EDT_bytes_Delay", 3, 5, false);

    EDT_Tx_delay->installEventFilter(this);
    EDT_Timeout->installEventFilter(this);
}

// The delay and time-out rules hold once the user leaves the field.
bool SerialLinkDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == EDT_Tx_delay)
            EDT_Tx_delay->setText(TxDelayRule(EDT_Tx_delay->text()));
        if (watched == EDT_Tx_delay || watched == EDT_Timeout)
            EDT_Timeout->setText(TimeOutRule(EDT_Timeout->text(), EDT_Tx_delay->text()));
    }
    return QDialog::eventFilter(watched, event);
}

void SerialLinkDialog::Load()
{
    Declara &state = declara();
    state.Puertos_Disponibles = PRO_Scan_Ports(comm3, state.Puerto_Actual);

    const SerialLinkSettings settings = state.serLink;
    EDT_Slave_Number->setText(settings.SerLink_Slave_Number.trimmed());
    ApplyRule(EDT_Slave_Number, SlaveNumberRule); // also when the text did not change

    const int port = ChoosePort(settings.SerLink_Port, state.Puertos_Disponibles);
    if (port == 0)
        state.messageBox->ShowNotice(QStringLiteral("No ports available were found!"));
    for (int n = 1; n <= LastPort; ++n) {
        if (!state.Puertos_Disponibles[n])
            continue;
        CBO_Port->addItem(QStringLiteral("Com %1").arg(n));
        // So that the user can tell which adapter a number names.
        CBO_Port->setItemData(CBO_Port->count() - 1, DeviceForPort(n), Qt::ToolTipRole);
    }
    SelectEntry(*CBO_Port, port == 0 ? QString() : QStringLiteral("Com %1").arg(port));
    namedPort_ = NamedPort(settings.SerLink_Port);
    ShowChosenDevice();
    SelectEntry(*CBO_Baudrate, settings.SerLink_Baud_Rate);
    SelectEntry(*CBO_Parity, settings.SerLink_Parity);
    SelectEntry(*CBO_Format, settings.SerLink_Format);

    const QString delay = TxDelayRule(settings.SerLink_Delay.trimmed());
    ShowStored(*EDT_Tx_delay, delay);
    ShowStored(*EDT_Timeout, TimeOutRule(settings.SerLink_Time_Out.trimmed(), delay));
    ShowStored(*EDT_Retries, RetriesRule(settings.SerLink_Retries.trimmed()));
    ShowStored(*EDT_bytes_Delay, DelayBetweenBytesRule(settings.SerLink_Delay_bb.trimmed()));

    const bool rts = settings.SerLink_RTSEnable.toUpper() == QLatin1String("1");
    (rts ? CHK_YesRTS : CHK_NoRTS)->setChecked(true);
    const bool dtr = settings.SerLink_DTREnable.toUpper() == QLatin1String("1");
    (dtr ? CHK_YesDTR : CHK_NoDTR)->setChecked(true);
    CBO_Handshaking->setCurrentIndex(HandshakingPosition(settings.SerLink_Handshaking));
}

// The list's own tip names the device the chosen entry opens, or with none chosen the device the
// stored port names, and whether it is there.
void SerialLinkDialog::ShowChosenDevice()
{
    const int port = CBO_Port->currentIndex() >= 0 ? NamedPort(CBO_Port->currentText()) : namedPort_;
    CBO_Port->setToolTip(PortDeviceText(port));
}

void SerialLinkDialog::Expand()
{
    ShowPart(ExpandedHeight, true);
}

void SerialLinkDialog::Collapse()
{
    ShowPart(CollapsedHeight, false);
}

void SerialLinkDialog::ShowPart(int clientHeightTwips, bool expanded)
{
    setFixedSize(layout_.X(ClientWidth), layout_.Y(clientHeightTwips));
    Bot_Advanced_up->setVisible(expanded);
    BOT_Advanced_down->setVisible(!expanded);
}

void SerialLinkDialog::Okey_Click()
{
    SerialLinkSettings settings;
    const QString slave = EDT_Slave_Number->text().trimmed();
    settings.SerLink_Slave_Number = IsNumberText(slave) ? slave : QStringLiteral("1");
    settings.SerLink_Port = TrimmedOr(CBO_Port->currentText(), "Com 1");
    settings.SerLink_Baud_Rate = TrimmedOr(CBO_Baudrate->currentText(), "9600");
    settings.SerLink_Parity = TrimmedOr(CBO_Parity->currentText(), "None");
    settings.SerLink_Format = TrimmedOr(CBO_Format->currentText(), "8 bits, 1 stop");
    // A value typed without leaving its field has not met the field's rule yet.
    settings.SerLink_Delay = TxDelayRule(TrimmedOr(EDT_Tx_delay->text(), "300"));
    settings.SerLink_Time_Out = TimeOutRule(TrimmedOr(EDT_Timeout->text(), "500"), settings.SerLink_Delay);
    settings.SerLink_Retries = TrimmedOr(EDT_Retries->text(), "3");
    settings.SerLink_Delay_bb = DelayBetweenBytesRule(EDT_bytes_Delay->text().trimmed());
    settings.SerLink_RTSEnable = CHK_YesRTS->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    settings.SerLink_DTREnable = CHK_YesDTR->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    settings.SerLink_Handshaking = QString::number(std::max(CBO_Handshaking->currentIndex(), 0));

    Declara &state = declara();
    state.serLink = settings;
    // Not kept for the next start, they still hold for this one.
    if (const std::optional<SettingsSaveFailure> failure = settings.Save())
        state.messageBox->ShowNotice(failure->Text(QStringLiteral("The port settings")));
    state.RTU_Actual = ToInt16(TextToNumber(SlaveNumberRule(settings.SerLink_Slave_Number)));
    state.Reabrir_Puerto = true;
    accept();
}
