#include "mainwindow/MainStatusBar.h"

#include "platform/WindowTwips.h"

#include <QLabel>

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

} // namespace

MainStatusBar::MainStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    for (int index = 0; index < PanelCount; ++index) {
        const PanelDesign &design = Designs[index];
        auto *panel = new QLabel(QString::fromLatin1(design.text), this);
        panel->setObjectName(QString::fromLatin1(design.name));
        panel->setToolTip(QString::fromLatin1(design.toolTip));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The message line has the rest of the width, however little: a narrow window keeps every
        // other panel whole.
        if (index + 1 == MessageLine) {
            panel->setMinimumWidth(1);
            addWidget(panel, 1);
        } else {
            panel->setMinimumWidth(TwipsToPixels(design.widthTwips));
            addWidget(panel);
        }
        panels_[index] = panel;
    }
}

QLabel &MainStatusBar::Panel(int number) const
{
    return *panels_.at(number - 1);
}
