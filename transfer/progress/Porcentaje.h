#pragma once
#include "platform/TwipsLayout.h"

#include <QDialog>

class MsgbSeam;
class QLabel;
class QProgressBar;
class QPushButton;
class _Varbex;

// The progress of a download or an upload: a window without border or title bar over the main
// window, with the transfer's text, its progress and Cancel; after a lost communication, Ok in
// place of Cancel. One instance serves every transfer.
//
// The window is not a child of the main window, which the transfers disable while they run; it
// stays above it as its transient window.
class Porcentaje : public QDialog
{
    Q_OBJECT
public:
    Porcentaje(QWidget &owner, _Varbex &Varbex, MsgbSeam &msgb);

    // A transfer starts: its text, the bar at 0 of maximum, Cancel offered and Ok hidden, whatever
    // the last transfer left; shown modeless, centred on the main window.
    void Start(const QString &text, int maximum);
    // Label1's text, with room for all of it.
    void SetText(const QString &text);
    // One step done: the bar rises by 1 while it is below its maximum.
    void Step();
    // After a lost communication: Ok in place of Cancel, the bar back at 0; the window stays.
    void Deshabilita_Cancelar();
    void Unload() { hide(); }

    // The question whether to abort. The control pauses while it is open and goes on after it,
    // whatever the answer; Yes tells CancelConfirmed.
    void BOT_Cancel_Click();
    void Bot_Ok_Click() { Unload(); }

    QLabel *Label1 = nullptr;
    QProgressBar *Progress_Bar = nullptr;
    QPushButton *BOT_Cancel = nullptr;
    QPushButton *Bot_Ok = nullptr;

signals:
    void CancelConfirmed();

protected:
    // Esc on the dialog: the button shown answers it.
    void reject() override;

private:
    void LayOut();

    QWidget &owner_;
    _Varbex &Varbex_;
    MsgbSeam &msgb_;
    TwipsLayout layout_;
};
