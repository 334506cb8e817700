/*
 * A fixed-size dialog that shows the shared communication state from declara(). A ClassicTimer,
 * enabled at the end of construction, rewrites the status-bar panels on each tick. The buttons
 * reset the received and lost counters, toggle Muestra_Pausa and its caption, or stop the timer
 * and close the dialog. Each widget is placed by a rectangle in twips through layout_, and Apply
 * runs before the fixed size is taken from layout_'s X and Y of the client extent. No code here
 * adds anything to the status list.
 */
#include "modbusmaster/windows/CommStatusWindow.h"

#include "modbusmaster/engine/Declara.h"
#include "platform/WidestText.h"
#include "runtime/NumberText.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

namespace
{

// These are client-area extents in twips, the same units as the widget rectangles.
constexpr int ClientWidth = 6285;
constexpr int ClientHeight = 3225;
// The status bar sits along the bottom edge: its top is 3225 - 330 = 2895.
constexpr int StatusBarHeight = 330;

QPushButton *AddButton(TwipsLayout &layout, QWidget *parent, const QString &name, const QString &caption,
                       const QRect &twips)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    layout.Add(*button, twips);
    return button;
}

// Room for the widest text a panel shows.
void ReserveRoom(QLabel &panel, const QStringList &texts)
{
    // Measuring with the panel's own font lets its minimum width cover every text it will show, so
    // a changing text does not make it jump.
    const QFontMetrics metrics = panel.fontMetrics();
    int width = 0;
    for (const QString &text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    panel.setMinimumWidth(width);
}

} // namespace

CommStatusWindow::CommStatusWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DLG_Muestra_Comunicacion"));
    setWindowTitle(QStringLiteral("Status Communication"));
    auto *frame = new QGroupBox(QStringLiteral(" Status Communication "), this);
    layout_.Add(*frame, QRect(30, 60, 4905, 2745));
    auto *status = new QListWidget(frame);
    status->setObjectName(QStringLiteral("EDT_Status"));
    layout_.Add(*status, QRect(120, 240, 4635, 2370), QSize(0, 0));

    connect(AddButton(layout_, this, QStringLiteral("BOT_Reset_Counters"), QStringLiteral("Reset counters"),
                      QRect(5010, 330, 1245, 405)),
            &QPushButton::clicked, this, &CommStatusWindow::BOT_Reset_Counters_Click);
    // The Pause button is kept as a member because its click handler rewrites its caption.
    BOT_Pause = AddButton(layout_, this, QStringLiteral("BOT_Pause"), QStringLiteral("Pause"),
                          QRect(5010, 780, 1245, 405));
    connect(BOT_Pause, &QPushButton::clicked, this, &CommStatusWindow::BOT_Pause_Click);
    connect(AddButton(layout_, this, QStringLiteral("Command1"), QStringLiteral("Close"),
                      QRect(5010, 1230, 1245, 405)),
            &QPushButton::clicked, this, &CommStatusWindow::Command1_Click);

    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);
    // Four panels share the bar with equal stretch; only the first three get texts and reserved
    // widths.
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(statusBar);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        statusBar->addWidget(panels_[i], 1);
    }
    // Panels 2 and 3 are sized for their label plus the WidestText reading of "-9999999999" in the
    // dialog's font, so a growing count does not widen them.
    const QString count = WidestText(fontMetrics(), QStringLiteral("-9999999999"));
    ReserveRoom(*panels_[0],
                {QStringLiteral("Communication: Online"), QStringLiteral("Communication: Offline")});
    ReserveRoom(*panels_[1], {QStringLiteral("Received: ") + count});
    ReserveRoom(*panels_[2], {QStringLiteral("Lost: ") + count});
    layout_.Add(*statusBar, QRect(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight));

    // Apply must run before the size is read, so that setFixedSize gets the converted client
    // extent.
    layout_.Apply();
    setFixedSize(layout_.X(ClientWidth), layout_.Y(ClientHeight));

    connect(&Timer1, &ClassicTimer::Timer, this, &CommStatusWindow::Timer1_Timer);
    // The timer starts only after the panels exist, because each tick writes to them.
    Timer1.setEnabled(true);
}

void CommStatusWindow::Timer1_Timer()
{
    const Declara &state = declara();
    // Only the received and lost counts are shown; the sent and CRC-error counters are not.
    panels_[1]->setText(QStringLiteral("Received: ") + NumberText(state.counters.Recibidos_puerto));
    panels_[2]->setText(QStringLiteral("Lost: ") + NumberText(state.counters.Perdidos_puerto));
    panels_[0]->setText(state.Comunicacion_Activa ? QStringLiteral("Communication: Online")
                                                  : QStringLiteral("Communication: Offline"));
}

void CommStatusWindow::BOT_Reset_Counters_Click()
{
    Declara &state = declara();
    // The shared counters are written directly. Transmitidos_puerto and Errores_CRC keep their
    // values, so after a reset the sent and received counts no longer match.
    state.counters.Perdidos_puerto = 0;
    state.counters.Recibidos_puerto = 0;
}

// Nothing is shown in the list, so pausing changes only the caption.
void CommStatusWindow::BOT_Pause_Click()
{
    Declara &state = declara();
    // This toggles the shared flag. While paused, the caption reads "Start", the action of the
    // next click.
    state.Muestra_Pausa = !state.Muestra_Pausa;
    BOT_Pause->setText(state.Muestra_Pausa ? QStringLiteral("Start") : QStringLiteral("Pause"));
}

void CommStatusWindow::Command1_Click()
{
    // Stopping the timer first ends the panel refresh even if the dialog object outlives the
    // close.
    Timer1.setEnabled(false);
    close();
}
