#include "mainwindow/placement/WindowPlacement.h"

#include "mainwindow/hosting/TrafficMonitorControl.h"
#include "mainwindow/placement/OntoPrimaryScreen.h"
#include "platform/QuorvexSettings.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTwips.h"
#include "runtime/NumberReading.h"
#include "runtime/NumberText.h"
#include "runtime/WholeNumber.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace
{

using namespace QuorvexSettings;

// A placement as stored: outer Left, Top, Width and Height in twips.
struct Placement {
    double Left, Top, Width, Height;
};

// What a rejected main-window or monitor set becomes at start-up.
constexpr Placement RejectedSetPlacement{3210, 3075, 6990, 7380};

Placement FromTwips(const QRect &twips)
{
    return {double(twips.x()), double(twips.y()), double(twips.width()), double(twips.height())};
}

QRect ToTwips(const QRect &pixels)
{
    return QRect(PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y()), PixelsToTwips(pixels.width()),
                 PixelsToTwips(pixels.height()));
}

// Halves to even; a value beyond 32 bits throws OverflowError.
std::array<std::int32_t, 4> Rounded(const Placement &placement)
{
    return {ToInt32(placement.Left), ToInt32(placement.Top), ToInt32(placement.Width),
            ToInt32(placement.Height)};
}

// A stored set, a missing key taking its value from `defaults`. None when a value is not a number,
// a size is negative, or the window would start beyond the right or bottom edge of the screen.
std::optional<Placement> ReadCheckedSet(const QString &section, const Placement &defaults)
{
    const auto read = [&section](const QString &key, double fallback) {
        return SettingsStore::GetSetting(Application, section, key, PlainNumberText(fallback));
    };
    const std::array<QString, 4> texts = {read(Left, defaults.Left), read(Top, defaults.Top),
                                          read(Width, defaults.Width), read(Height, defaults.Height)};
    if (!std::all_of(texts.begin(), texts.end(), IsNumberText))
        return std::nullopt;
    const Placement set{FullValue(texts[0]), FullValue(texts[1]), FullValue(texts[2]), FullValue(texts[3])};
    const QRect screen = ToTwips(QGuiApplication::primaryScreen()->geometry());
    if (set.Width < 0 || set.Height < 0 || set.Top > screen.y() + screen.height() ||
        set.Left > screen.x() + screen.width())
        return std::nullopt;
    return set;
}

void SaveNumber(const QString &section, const QString &key, std::int32_t value)
{
    SettingsStore::SaveSetting(Application, section, key, QString::number(value));
}

} // namespace

WindowPlacement::WindowPlacement(QWidget &window, TrafficMonitorControl &monitor)
    : window_(window), monitor_(monitor)
{
}

void WindowPlacement::PRO_Restore_Window_Placement()
{
    const Placement current = FromTwips(OuterGeometryTwips(window_));
    const Placement monitorNow{
        double(monitor_.FUN_Left_Modbus_Dialog()), double(monitor_.FUN_Top_Modbus_Dialog()),
        double(monitor_.FUN_Width_Modbus_Dialog()), double(monitor_.FUN_Height_Modbus_Dialog())};
    const Placement main = ReadCheckedSet(MainWindow, current).value_or(RejectedSetPlacement);
    const Placement monitor = ReadCheckedSet(ModbusDialog, monitorNow).value_or(RejectedSetPlacement);
    const Placement print = ReadCheckedSet(PrintDialog, current).value_or(RejectedSetPlacement);
    try {
        PlaceMainWindow(Rounded(main));
        PrintPlacement = Rounded(print);
        MonitorPlacement = Rounded(monitor);
    } catch (const OverflowError &) {
        PrintPlacement = MonitorPlacement = Rounded(FromTwips(OuterGeometryTwips(window_)));
    }
}

void WindowPlacement::PlaceMainWindow(const std::array<std::int32_t, 4> &placement)
{
    const QRect current = OuterGeometryTwips(window_);
    // A size of 0 keeps the window's own.
    QRect target(placement[0], placement[1], placement[2] > 0 ? placement[2] : current.width(),
                 placement[3] > 0 ? placement[3] : current.height());
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(ToTwips(screen->geometry()));
    target =
        OntoPrimaryScreen(target, screens, ToTwips(QGuiApplication::primaryScreen()->availableGeometry()));
    // A window left where it is (the first start) stays where the window manager puts it.
    if (target == current)
        return;
    PlaceOuterTwips(window_, target);
    if (IsFramed(window_))
        return;
    placeWhenFramed_ = target;
    if (QWindow *handle = window_.windowHandle())
        handle->installEventFilter(this);
    else
        window_.installEventFilter(this);
}

// Only a framed window knows its frame: the window is placed again once its first exposure shows it
// framed. A window not created yet has no handle to watch before its Show.
bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && event->type() == QEvent::Show) {
        window_.removeEventFilter(this);
        window_.windowHandle()->installEventFilter(this);
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose && IsFramed(window_)) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { PlaceOuterTwips(window_, placeWhenFramed_); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::PRO_Save_Window_Placement()
{
    const QRect outer = OuterGeometryTwips(window_);
    SaveNumber(MainWindow, Top, outer.y());
    SaveNumber(MainWindow, Left, outer.x());
    SaveNumber(MainWindow, Width, outer.width());
    SaveNumber(MainWindow, Height, outer.height());
    SaveNumber(ModbusDialog, Top, monitor_.FUN_Top_Modbus_Dialog());
    SaveNumber(ModbusDialog, Left, monitor_.FUN_Left_Modbus_Dialog());
    SaveNumber(ModbusDialog, Width, monitor_.FUN_Width_Modbus_Dialog());
    SaveNumber(ModbusDialog, Height, monitor_.FUN_Height_Modbus_Dialog());
}

void WindowPlacement::PRO_Get_Dialog_Placement(std::uint8_t Which, std::int32_t &left, std::int32_t &top,
                                               std::int32_t &width, std::int32_t &height) const
{
    if (Which != 1 && Which != 2)
        return;
    const Placement current = FromTwips(OuterGeometryTwips(window_));
    const Placement set = ReadCheckedSet(Which == 1 ? PrintDialog : ModbusDialog, current).value_or(current);
    std::array<std::int32_t, 4> placement;
    try {
        placement = Rounded(set);
    } catch (const OverflowError &) {
        placement = Rounded(current);
    }
    left = placement[0];
    top = placement[1];
    width = placement[2];
    height = placement[3];
}
