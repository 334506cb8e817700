/*
 * Builds a fixed-size About dialog: an icon beside three text lines, with a Close button under
 * them, centred on the dialog's screen. The dialog filters key presses on its own Close button, so
 * F12 there shows the credits message, while other keys keep their usual handling. The message
 * goes through the MsgbSeam held by reference, so that object must outlive the dialog.
 */
#include "mainwindow/help/Acercade.h"

#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace
{

// The version and date macros join the literal at compile time, and the line is shared by the
// label and the credits.
const QString ProductLine = QStringLiteral("Quorvex version " QUORVEX_VERSION " (" QUORVEX_DATE ")");

QLabel *Line(QWidget *parent, const char *name, const QString &text)
{
    auto *line = new QLabel(text, parent);
    line->setObjectName(QString::fromLatin1(name));
    return line;
}

} // namespace

Acercade::Acercade(MsgbSeam &msgb, QWidget *owner) : QDialog(owner), msgb_(msgb)
{
    setObjectName(QStringLiteral("Acercade"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About..."));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48));
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    Command1->installEventFilter(this);

    auto *layout = new QGridLayout(this);
    // SetFixedSize gives the dialog its layout's size hint and stops the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(Line(this, "lblProduct", ProductLine), 0, 1);
    layout->addWidget(Line(this, "lblAddress", QStringLiteral("Halvane, 1 Sample Road, Exampleton")), 1, 1);
    layout->addWidget(Line(this, "lblPhone", QStringLiteral("Phone +00 000 000 000  Fax +00 000 000 001")), 2,
                      1);
    layout->addWidget(Command1, 3, 1, Qt::AlignRight);

    // The size is settled before centring, since rect() must already hold the final size for the
    // centre to come out right.
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
}

// Command1_KeyDown: only F12 does something of its own.
bool Acercade::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Command1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12) {
        PRO_Credits();
        // Returning true consumes the F12 press, so the button never sees it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Acercade::PRO_Credits()
{
    msgb_.FUN_Show_Msgb(
        ProductLine + QStringLiteral("\nThe configuration tool of the QELT controllers.\nMade by Halvane."),
        MsgbStyle::Information, ProductName);
}
