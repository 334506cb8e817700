/*
 * Builds a fixed-size dialog, laid out in twips, that reports on the shared Declara state returned
 * by declara(). On each Timer1 tick its status bar shows whether communication is active and the
 * port's received and lost counts. Reset counters zeroes both counts in that shared state, Pause
 * flips its Muestra_Pausa flag, and Close stops the timer before closing the dialog.
 */
#include "modbusmaster/CommStatusWindow.h"

#include "modbusmaster/Declara.h"
#include "modbusmaster/WindowTwips.h"
#include "runtime/NumberText.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

namespace
{

// This is the client area in twips; the status bar takes the bottom 330 of its 3225, so it starts
// at 2895.
constexpr int ClientWidth = 6285;
constexpr int ClientHeight = 3225;
constexpr int StatusBarHeight = 330;

QPushButton *AddButton(QWidget *parent, const QString &name, const QString &caption, const QRect &twips)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(twips));
    return button;
}

} // namespace

CommStatusWindow::CommStatusWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DLG_Muestra_Comunicacion"));
    setWindowTitle(QStringLiteral("Status Communication"));
    // The size is fixed because every child sits at an absolute twip position and would not follow
    // a resize.
    setFixedSize(TwipsToPixels(ClientWidth), TwipsToPixels(ClientHeight));

    auto *frame = new QGroupBox(QStringLiteral(" Status Communication "), this);
    frame->setGeometry(TwipsRect(30, 60, 4905, 2745));
    auto *status = new QListWidget(frame);
    status->setObjectName(QStringLiteral("EDT_Status"));
    status->setGeometry(TwipsRect(120, 240, 4635, 2370));

    // The reset button's pointer is not kept, since only its click matters.
    connect(AddButton(this, QStringLiteral("BOT_Reset_Counters"), QStringLiteral("Reset counters"),
                      QRect(5010, 330, 1245, 405)),
            &QPushButton::clicked, this, &CommStatusWindow::BOT_Reset_Counters_Click);
    // Kept so that BOT_Pause_Click can change its caption.
    BOT_Pause =
        AddButton(this, QStringLiteral("BOT_Pause"), QStringLiteral("Pause"), QRect(5010, 780, 1245, 405));
    connect(BOT_Pause, &QPushButton::clicked, this, &CommStatusWindow::BOT_Pause_Click);
    connect(
        AddButton(this, QStringLiteral("Command1"), QStringLiteral("Close"), QRect(5010, 1230, 1245, 405)),
        &QPushButton::clicked, this, &CommStatusWindow::Command1_Click);

    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);
    statusBar->setGeometry(TwipsRect(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight));
    // Four labels with equal stretch; Timer1_Timer writes indices 0 to 2 only.
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(statusBar);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        statusBar->addWidget(panels_[i], 1);
    }

    connect(&Timer1, &ClassicTimer::Timer, this, &CommStatusWindow::Timer1_Timer);
    // Enabled here; Command1_Click is where it is disabled.
    Timer1.setEnabled(true);
}

void CommStatusWindow::Timer1_Timer()
{
    // The counts are read afresh on each tick rather than cached, so a reset by
    // BOT_Reset_Counters_Click shows as zero at the next tick.
    const Declara &state = declara();
    panels_[1]->setText(QStringLiteral("Received: ") + NumberText(state.counters.Recibidos_puerto));
    panels_[2]->setText(QStringLiteral("Lost: ") + NumberText(state.counters.Perdidos_puerto));
    panels_[0]->setText(state.Comunicacion_Activa ? QStringLiteral("Communication: Online")
                                                  : QStringLiteral("Communication: Offline"));
}

void CommStatusWindow::BOT_Reset_Counters_Click()
{
    Declara &state = declara();
    // Only the shared counters change; the panels follow at the next Timer1 tick.
    state.counters.Perdidos_puerto = 0;
    state.counters.Recibidos_puerto = 0;
}

// Nothing is shown in the list, so pausing changes only the caption.
void CommStatusWindow::BOT_Pause_Click()
{
    Declara &state = declara();
    state.Muestra_Pausa = !state.Muestra_Pausa;
    // The caption names what the next click does: Start while paused, Pause otherwise.
    BOT_Pause->setText(state.Muestra_Pausa ? QStringLiteral("Start") : QStringLiteral("Pause"));
}

void CommStatusWindow::Command1_Click()
{
    // Stopped first, so that no further tick writes to the panels of the closed dialog.
    Timer1.setEnabled(false);
    close();
}
