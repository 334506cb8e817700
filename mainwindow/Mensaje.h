#pragma once
#include "platform/ClassicTimer.h"

#include <QWidget>

class QLabel;
class QMovie;

// "Processing Information ...": the borderless notice that stays on top while a report is being
// built. It plays the animation "Barra.avi" from the program folder when the file is there and
// can be played, and shows its text label instead otherwise. Closing it unloads it.
class Mensaje : public QWidget
{
    Q_OBJECT
public:
    explicit Mensaje(const QString &programFolder);

    // Enabled and disabled by the report code; its interval is 0, so it never fires.
    ClassicTimer Timer1{this, 0};

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load(const QString &programFolder);

    QLabel *Anima = nullptr;
    QLabel *Label1 = nullptr;
    QMovie *animation_ = nullptr;
    bool animationStarted_ = false;
};
