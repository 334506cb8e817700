#include "platform/CaptionWidth.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace
{

// The icon, minimise, maximise and close, each about as wide as the bar is high, and one more for
// the paddings and borders around them: a window manager cuts the caption short at any pixel less.
constexpr int TitleBarButtons = 5;

} // namespace

int CaptionWidth(const QWidget &window)
{
    QFont bold = window.font();
    bold.setBold(true);
    const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + TitleBarButtons * button;
}
