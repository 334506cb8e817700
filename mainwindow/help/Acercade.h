#pragma once
#include <QDialog>

class MsgbSeam;
class QPushButton;

// "About...": the product, its version and date, the maker's address and telephone, and the
// button Command1 "Close". F12 on the button shows the credits.
class Acercade : public QDialog
{
    Q_OBJECT
public:
    Acercade(MsgbSeam &msgb, QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PRO_Credits();

    MsgbSeam &msgb_;
    QPushButton *Command1 = nullptr;
};
