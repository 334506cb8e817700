#include "mainwindow/placement/FramedPlacement.h"

#include "platform/WindowTwips.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace
{

// Watches the window until its first exposure shows it framed, then places it again and goes. It
// belongs to the window, so it goes with a window that is closed first.
class PlacementWhenFramed : public QObject
{
public:
    PlacementWhenFramed(QWidget &window, const QRect &twips)
        : QObject(&window), window_(window), twips_(twips)
    {
        if (QWindow *handle = window.windowHandle())
            handle->installEventFilter(this);
        else
            window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window not created yet has no handle to watch before its Show.
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   IsFramed(window_)) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    PlaceOuterTwips(window_, twips_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &window_;
    QRect twips_;
};

} // namespace

void PlaceOuterTwipsWhenFramed(QWidget &window, const QRect &twips)
{
    PlaceOuterTwips(window, twips);
    new PlacementWhenFramed(window, twips);
}
