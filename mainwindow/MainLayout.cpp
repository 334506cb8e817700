#include "mainwindow/MainLayout.h"

#include "platform/WindowTwips.h"
#include "runtime/Twips.h"
#include "runtime/WholeNumber.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace
{

// The design, in twips: the frames' margins within the client area, the gaps between the frames
// and the bar, the bar's height and the top frame's height.
const int FrameLeft = TwipsToPixels(60);
const int FrameTop = TwipsToPixels(60);
const int FrameRightMargin = TwipsToPixels(75);
const int BarGap = 50 / TwipsPerPixel;
const int BarHeight = TwipsToPixels(100);
const int FramesGap = TwipsToPixels(45);
const int BottomMargin = TwipsToPixels(80);
const int DesignTopFrameHeight = TwipsToPixels(1905);
// How near the dragged bar may come to the client area's top and to the status bar.
constexpr double BarStop = 1000.0 / TwipsPerPixel;

} // namespace

MainLayout::MainLayout(QWidget &client, QWidget &Line1, QWidget &Frame2, QWidget &PicLineHoriz,
                       QWidget &Frame3)
    : client_(client), Line1_(Line1), Frame2_(Frame2), PicLineHoriz_(PicLineHoriz), Frame3_(Frame3)
{
    Frame2_.setGeometry(FrameLeft, FrameTop, Frame2_.width(), DesignTopFrameHeight);
    Form_Resize();
    LastBarTop = PicLineHoriz_.y();
    ShowBarDragged(false);
    PicLineHoriz_.setToolTip(QStringLiteral("Resize grids N/S"));
    PicLineHoriz_.setCursor(Qt::SplitVCursor);
    client_.installEventFilter(this);
    PicLineHoriz_.installEventFilter(this);
}

// The sizes follow the client area's, not the change since the last layout: the same sizes as
// adding each change, and a window made too small and then large again is laid out as before.
void MainLayout::Form_Resize()
{
    const QScopedValueRollback resizing(resizing_, true);
    const int width = std::max(0, client_.width() - FrameLeft - FrameRightMargin);
    const int topFrameHeight = Frame2_.height();
    Line1_.setGeometry(0, 0, client_.width(), Line1_.height());
    Frame2_.setGeometry(FrameLeft, FrameTop, width, topFrameHeight);
    PicLineHoriz_.setGeometry(FrameLeft, topFrameHeight + BarGap, width, BarHeight);
    const int bottomTop = FrameTop + topFrameHeight + FramesGap;
    Frame3_.setGeometry(FrameLeft, bottomTop, width,
                        std::max(0, client_.height() - BottomMargin - bottomTop));
}

bool MainLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &client_ && event->type() == QEvent::Resize) {
        Form_Resize();
    } else if (watched == &PicLineHoriz_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            PicLineHoriz_MouseDown();
            return true;
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            PicLineHoriz_MouseMove(mouse->buttons(), mouse->position().y());
            return true;
        }
        case QEvent::MouseButtonRelease:
            PicLineHoriz_MouseUp();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainLayout::PicLineHoriz_MouseDown()
{
    barTop_ = PicLineHoriz_.y();
    ShowBarDragged(true);
}

// The bar follows the pointer while the left button alone is held; y is the pointer's height in
// the bar.
void MainLayout::PicLineHoriz_MouseMove(Qt::MouseButtons buttons, double y)
{
    if (buttons != Qt::LeftButton)
        return;
    barTop_ = std::clamp(barTop_ + y, BarStop, std::max(BarStop, client_.height() - BarStop));
    PicLineHoriz_.move(PicLineHoriz_.x(), qRound(barTop_));
}

// The top frame takes the distance the bar moved since the last drag; the bottom frame gives it.
void MainLayout::PicLineHoriz_MouseUp()
{
    const int moved = ToInt32(barTop_ - LastBarTop);
    Frame2_.resize(Frame2_.width(), Frame2_.height() + moved);
    LastBarTop = barTop_;
    Form_Resize();
    ShowBarDragged(false);
}

void MainLayout::ShowBarDragged(bool dragged)
{
    QPalette palette = PicLineHoriz_.palette();
    palette.setColor(QPalette::Window, dragged ? QColor(Qt::white) : palette.color(QPalette::Mid));
    PicLineHoriz_.setPalette(palette);
    PicLineHoriz_.setAutoFillBackground(true);
    PicLineHoriz_.raise();
}
