#pragma once
#include "platform/ClassicTimer.h"
#include "platform/TwipsLayout.h"
#include <QDialog>

class QLabel;
class QPushButton;

// "Status Communication": whether the control polls, and the good and lost reply counts, which
// the user can reset. Its controls carry their product names as object names; the status panels
// are "Panel1" to "Panel4".
class CommStatusWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CommStatusWindow(QWidget *parent = nullptr);

private:
    void Timer1_Timer();
    void BOT_Reset_Counters_Click();
    void BOT_Pause_Click();
    void Command1_Click();

    TwipsLayout layout_;
    ClassicTimer Timer1{this, 300};
    QLabel *panels_[4] = {};
    QPushButton *BOT_Pause = nullptr;
};
