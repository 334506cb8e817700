#pragma once
#include "mainwindow/StatusLineOnLabel.h"

#include <QStatusBar>

#include <array>
#include <memory>

class QLabel;

// StatusBar1: seven panels side by side. Panel 4, the message line, takes the width the others
// leave, and keeps a third of the line at the window's default width; the others are as wide as
// designed, wider when a text needs it, and give way down to their texts in a narrow window.
class MainStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    static constexpr int PanelCount = 7;

    // defaultWidth: the window's default width, pixels.
    explicit MainStatusBar(QWidget *parent = nullptr, int defaultWidth = 0);

    // By number, 1 to 7.
    QLabel &Panel(int number) const;
    QLabel &PanelFileType() const { return Panel(1); }
    QLabel &PanelCommunication() const { return Panel(2); }
    QLabel &PanelRTU() const { return Panel(3); }
    QLabel &PanelStatus() const { return Panel(4); }
    QLabel &PanelTx() const { return Panel(5); }
    QLabel &PanelRx() const { return Panel(6); }
    // The message line, for the work that tells the user through it.
    StatusLine &Status() const { return *status_; }

private:
    std::array<QLabel *, PanelCount> panels_ = {};
    std::unique_ptr<StatusLineOnLabel> status_;
};
