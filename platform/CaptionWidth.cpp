#include "platform/CaptionWidth.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace
{

// The icon, minimise, maximise and close, each about as wide as the bar is high.
constexpr int TitleBarButtons = 4;

} // namespace

int CaptionWidth(const QWidget &window)
{
    QFont bold = window.font();
    bold.setBold(true);
    const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + TitleBarButtons * button;
}
