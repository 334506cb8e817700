#pragma once
#include <QStatusBar>

#include <array>

class QLabel;

// StatusBar1: seven panels side by side. Panel 4, the message line, takes the width the others
// leave; the others are at least as wide as designed, wider when a text needs it.
class MainStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    static constexpr int PanelCount = 7;

    explicit MainStatusBar(QWidget *parent = nullptr);

    // By number, 1 to 7.
    QLabel &Panel(int number) const;
    QLabel &PanelFileType() const { return Panel(1); }
    QLabel &PanelCommunication() const { return Panel(2); }
    QLabel &PanelRTU() const { return Panel(3); }
    QLabel &PanelStatus() const { return Panel(4); }
    QLabel &PanelTx() const { return Panel(5); }
    QLabel &PanelRx() const { return Panel(6); }

private:
    std::array<QLabel *, PanelCount> panels_ = {};
};
