#include "mainwindow/MainStatusBar.h"

#include "platform/WindowTwips.h"

#include <QLabel>

#include <algorithm>

namespace
{

struct PanelDesign {
    const char *name;
    const char *text;
    const char *toolTip;
    int widthTwips;
};

constexpr std::array<PanelDesign, MainStatusBar::PanelCount> Designs = {{
    {"PanelFileType", "", "File type", 1852},
    {"PanelCommunication", "", "Communication", 1587},
    {"PanelRTU", "", "Modbus RTU", 1852},
    {"PanelStatus", "", "Status", 0},
    {"PanelTx", "Tx", "Transmitting data", 661},
    {"PanelRx", "Rx", "Receiving data", 661},
    {"", "", "", 450},
}};

constexpr int MessageLine = 4;

// A panel as wide as designed while there is room, and down to its text where there is not.
class DesignedPanel : public QLabel
{
public:
    DesignedPanel(const QString &text, int designWidth, QWidget *parent)
        : QLabel(text, parent), designWidth_(designWidth)
    {
    }

    QSize sizeHint() const override
    {
        const QSize text = QLabel::sizeHint();
        return QSize(std::max(text.width(), designWidth_), text.height());
    }

private:
    int designWidth_;
};

// The message line: room for its text before the other panels keep their designs, between a third
// and a half of the line at the window's default width, so that a long text never widens the window
// by much.
class MessagePanel : public QLabel
{
public:
    MessagePanel(int defaultWidth, QWidget *parent)
        : QLabel(parent), least_(std::max(1, defaultWidth / 3)), most_(std::max(least_, defaultWidth / 2))
    {
    }

    QSize minimumSizeHint() const override
    {
        const QSize text = QLabel::sizeHint();
        return QSize(std::clamp(text.width(), least_, most_), text.height());
    }

private:
    int least_;
    int most_;
};

} // namespace

MainStatusBar::MainStatusBar(QWidget *parent, int defaultWidth) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    for (int index = 0; index < PanelCount; ++index) {
        const PanelDesign &design = Designs[index];
        const bool message = index + 1 == MessageLine;
        QLabel *panel = message ? static_cast<QLabel *>(new MessagePanel(defaultWidth, this))
                                : new DesignedPanel(QString::fromLatin1(design.text),
                                                    TwipsToPixels(design.widthTwips), this);
        panel->setObjectName(QString::fromLatin1(design.name));
        panel->setToolTip(QString::fromLatin1(design.toolTip));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The message line has the rest of the width.
        addWidget(panel, message ? 1 : 0);
        panels_[index] = panel;
    }
    status_ = std::make_unique<StatusLineOnLabel>(PanelStatus());
}

QLabel &MainStatusBar::Panel(int number) const
{
    return *panels_.at(number - 1);
}
