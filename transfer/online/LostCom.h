#pragma once
#include <QDialog>

// "Lost communication to device...": the notice online mode shows, modeless over the main window,
// when the controller stops answering. OK closes it.
class LostCom : public QDialog
{
    Q_OBJECT
public:
    explicit LostCom(QWidget &owner);
};
