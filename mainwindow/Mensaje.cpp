/*
 * Builds the notice window. A bold text sits over an animation label inside a frame that fills the
 * window. A second text label is held hidden in reserve. After the layout is built, Form_Load
 * tries the animation and falls back to the reserve label. It then sizes the window and centres it
 * on its screen. Closing stops the animation only if one was started.
 */
#include "mainwindow/Mensaje.h"

#include "runtime/Twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QVBoxLayout>

namespace
{

// The designed client size in twips, applied below as the window's minimum size.
constexpr int ClientWidth = 6195;
constexpr int ClientHeight = 960;
// Shared by the bold text and the reserve label, so the fallback shows the same words.
const QString Processing = QStringLiteral("Processing Information ...");

} // namespace

Mensaje::Mensaje(const QString &programFolder)
    : QWidget(nullptr,
              Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Mensaje"));
    // Together with the no-focus window flag, showing the notice leaves keyboard focus with the
    // window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *TXT_Mensaje = new QLabel(Processing, frame);
    TXT_Mensaje->setObjectName(QStringLiteral("TXT_Mensaje"));
    QFont bold = TXT_Mensaje->font();
    bold.setBold(true);
    TXT_Mensaje->setFont(bold);
    Anima = new QLabel(frame);
    Anima->setObjectName(QStringLiteral("Anima"));
    Label1 = new QLabel(Processing, frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();

    auto *inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(TXT_Mensaje);
    inFrame->addWidget(Anima);
    inFrame->addWidget(Label1);
    auto *inWindow = new QVBoxLayout(this);
    inWindow->setContentsMargins(0, 0, 0, 0);
    inWindow->addWidget(frame);
    // The designed size is the least; the texts get what they need at the user's font.
    setMinimumSize(ClientWidth / TwipsPerPixel, ClientHeight / TwipsPerPixel);

    // Runs after the layouts exist, so that adjustSize can measure whichever label ends up
    // visible.
    Form_Load(programFolder);
}

void Mensaje::Form_Load(const QString &programFolder)
{
    const QString file = QDir(programFolder).filePath(QStringLiteral("Barra.avi"));
    if (QFileInfo::exists(file)) {
        animation_ = new QMovie(file, QByteArray(), this);
        // A file that exists but cannot be decoded counts as absent, and the reserve label is
        // shown instead.
        if (animation_->isValid()) {
            Anima->setMovie(animation_);
            animation_->start();
            animationStarted_ = true;
        }
    }
    if (!animationStarted_) {
        Anima->hide();
        Label1->show();
    }
    // The final size must be known before centring, because the move uses rect().center().
    adjustSize();
    // Centred on the screen, above every other window.
    move(screen()->geometry().center() - rect().center());
}

void Mensaje::closeEvent(QCloseEvent *event)
{
    // An animation that was created but never started is left alone, since it was never playing.
    if (animationStarted_) {
        Anima->hide();
        animation_->stop();
    }
    QWidget::closeEvent(event);
}
