#include "transfer/progress/Porcentaje.h"

#include "modbusmaster/VarbexInterface.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

namespace
{

constexpr int ClientWidth = 4695;
constexpr int ClientHeight = 1245;

// The control pauses for as long as the question is open: no new poll step, no write repeated.
class CommunicationPause
{
public:
    explicit CommunicationPause(_Varbex &Varbex) : Varbex_(Varbex) { Varbex_.PRO_Pausa_Comunicacion(); }
    ~CommunicationPause() { Varbex_.PRO_Continua_Comunicacion(); }
    CommunicationPause(const CommunicationPause &) = delete;
    CommunicationPause &operator=(const CommunicationPause &) = delete;

private:
    _Varbex &Varbex_;
};

QPushButton *AddButton(TwipsLayout &layout, QWidget &parent, const char *name, const QString &caption,
                       const QRect &twips)
{
    auto *button = new QPushButton(caption, &parent);
    button->setObjectName(QString::fromLatin1(name));
    layout.Add(*button, twips);
    return button;
}

} // namespace

Porcentaje::Porcentaje(QWidget &owner, _Varbex &Varbex, MsgbSeam &msgb)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), owner_(owner), Varbex_(Varbex), msgb_(msgb)
{
    setObjectName(QStringLiteral("Porcentaje"));
    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    layout_.Add(*Frame1, QRect(0, 0, ClientWidth, ClientHeight), QSize(0, 0));
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout_.Add(*Label1, QRect(660, 180, 3375, 225));
    Progress_Bar = new QProgressBar(Frame1);
    Progress_Bar->setObjectName(QStringLiteral("Progress_Bar"));
    Progress_Bar->setTextVisible(false);
    layout_.Add(*Progress_Bar, QRect(90, 450, 4485, 315), QSize(0, 0));
    BOT_Cancel =
        AddButton(layout_, *Frame1, "BOT_Cancel", QStringLiteral("Cancel"), QRect(1647, 870, 1400, 345));
    Bot_Ok = AddButton(layout_, *Frame1, "Bot_Ok", QStringLiteral("Ok"), QRect(1650, 870, 1400, 345));
    Bot_Ok->hide();
    connect(BOT_Cancel, &QPushButton::clicked, this, &Porcentaje::BOT_Cancel_Click);
    connect(Bot_Ok, &QPushButton::clicked, this, &Porcentaje::Bot_Ok_Click);
    LayOut();
}

void Porcentaje::Start(const QString &text, int maximum)
{
    Progress_Bar->setValue(0);
    Progress_Bar->setMaximum(maximum);
    Progress_Bar->setMinimum(0);
    // A transfer that stopped on lost communication left Ok alone.
    Bot_Ok->hide();
    BOT_Cancel->show();
    SetText(text);
    // Above the main window as its own; a parent would be disabled with it.
    winId();
    windowHandle()->setTransientParent(owner_.window()->windowHandle());
    move(owner_.window()->geometry().center() - rect().center());
    show();
    BOT_Cancel->setFocus();
}

void Porcentaje::SetText(const QString &text)
{
    Label1->setText(text);
    LayOut();
}

// The bar repaints itself at once on each visible change, and the transfer would wait for that
// paint before its next request; with updates held, the new value is painted by the event loop.
void Porcentaje::Step()
{
    if (Progress_Bar->value() >= Progress_Bar->maximum())
        return;
    Progress_Bar->setUpdatesEnabled(false);
    Progress_Bar->setValue(Progress_Bar->value() + 1);
    Progress_Bar->setUpdatesEnabled(true);
}

void Porcentaje::Deshabilita_Cancelar()
{
    BOT_Cancel->hide();
    Bot_Ok->show();
    Bot_Ok->setFocus();
    Progress_Bar->setValue(0);
}

// The box is nobody's child: a transfer that ends meanwhile may close this window under it. Only
// what outlives this window is used once the answer is in.
void Porcentaje::BOT_Cancel_Click()
{
    QPointer<Porcentaje> self(this);
    CommunicationPause pause(Varbex_);
    const std::int16_t answer =
        msgb_.FUN_Show_Msgb(QStringLiteral("The transfer is not complete. Do you want to abort anyway?"),
                            MsgbStyle::QuestionYesNo, ProductName);
    if (answer == MsgbCode::Yes && self)
        emit CancelConfirmed();
}

void Porcentaje::reject()
{
    if (BOT_Cancel->isVisible())
        BOT_Cancel_Click();
    else
        Bot_Ok_Click();
}

// A longer text widens the window about its centre.
void Porcentaje::LayOut()
{
    const QPoint centre = geometry().center();
    layout_.Apply();
    setFixedSize(layout_.X(ClientWidth), layout_.Y(ClientHeight));
    if (isVisible())
        move(centre - rect().center());
}
