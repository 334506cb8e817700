#pragma once
#include "modbusmaster/traffic/TrafficMonitorSink.h"
#include "modbusmaster/windows/TrafficMonitorModel.h"
#include "platform/ClassicTimer.h"
#include "platform/TwipsLayout.h"
#include <QMainWindow>
#include <QSet>

class QAction;
class QGroupBox;
class QLabel;
class QFrame;
class TrafficGrid;
struct SelectedBytesValue;

// "Modbus Monitor": every frame of the control's traffic as a grid row, newest first, the four
// traffic counters, the decimal value of the byte cells selected while the display is stopped,
// and the traffic log switch. The constructor is the load; closing it unloads it (Unloaded), and
// whoever keeps it deletes it then. Its controls carry their product names as object names; the
// status panels are "Panel1" and "Panel2".
class TrafficMonitorWindow : public QMainWindow, public TrafficMonitorSink
{
    Q_OBJECT
public:
    explicit TrafficMonitorWindow(QWidget *parent = nullptr);

    // The engine decides whether a row is shown; this only queues it for the next batch.
    void AddTrafficRow(const QString &row) override;
    void ShowLogStatus(const QString &text) override;

    // Stores the log option ("opc" of section ModbusMonitor) and shows it in panel 1.
    void PRO_Guarda_Opcion_Store_Serial(bool opc);
    // The stored log option: on only for exactly "1".
    static bool PRO_Lee_Opcion_Store_Serial();

    // Shown at an outer placement in twips, placed again once the window manager has framed it,
    // since only then is its frame known.
    void ShowAt(const QRect &twips);
    // Shown in the normal state, and not back until the window manager shows it so (or a short
    // while has passed). Until the window manager shows it so, however late, a minimise it reports
    // is undone, so that one it still acts on can neither hide the window again nor leave it
    // minimised.
    void ShowNormal();
    // Shown again as it was hidden for the tray: minimised.
    void ShowMinimizedAgain();
    // Hidden while minimised, for the tray. The window manager forgets the state of a hidden window,
    // so the window keeps it itself.
    void HideForTray();
    bool IsHiddenForTray() const { return hiddenForTray_; }

    TrafficMonitorModel &Model() { return model_; }
    TrafficGrid &Grid() { return *grid_; }

signals:
    void Unloaded();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenu();
    void BuildStatistics(QWidget *client);
    void BuildConversion(QWidget *client);
    void BuildStatusBar();
    void Load();

    void MNU_Start_Click();
    void MNU_stop_Click();
    void MNU_Clear_Click();
    void MNU_SaveData_Click(bool checked);
    void Timer1_Timer();
    void TMR_ultimo_Timer();
    void AddQueuedRowsSoon();
    void TMR_Quita_Bit_Timer();
    void EDT_status_MouseMove(QPoint point);
    void EDT_status_MouseUp(Qt::MouseButton button);
    void AskToClearStatistics();

    void LayOut();
    void SavePlacement();
    // Moves ShowNormal on as the window's exposure and state change.
    void FollowShowingNormal();
    // Yields until the window manager shows the window framed in the normal state, for a short
    // while at most. False when the window went meanwhile (closed by the user, say).
    bool WaitUntilFramed();
    void ShowConversion(const SelectedBytesValue &value);

    TrafficMonitorModel model_;
    QString logPath_;
    TwipsLayout layout_;
    TrafficGrid *grid_ = nullptr;
    QFrame *topRule_ = nullptr;
    QGroupBox *statistics_ = nullptr;
    QGroupBox *conversion_ = nullptr;
    QLabel *txt_Transmitidos = nullptr;
    QLabel *txt_recibidos = nullptr;
    QLabel *txt_crc_errors = nullptr;
    QLabel *TXT_perdidos = nullptr;
    QLabel *txt_unsigned = nullptr;
    QLabel *txt_signed = nullptr;
    QLabel *Lbl_bit = nullptr;
    QLabel *panel1_ = nullptr;
    QLabel *panel2_ = nullptr;
    QAction *MNU_Start = nullptr;
    QAction *MNU_stop = nullptr;
    QAction *MNU_SaveData = nullptr;
    ClassicTimer Timer1{this, 100};
    ClassicTimer TMR_Quita_Bit{this, 2000};
    // Adds the queued rows while the display runs and rows wait. The grid paints once a batch, a few
    // milliseconds each time, which would otherwise fall between a reply and the next request for
    // every frame.
    ClassicTimer TMR_ultimo{this, 100};
    // Where a double click, or a single click, asks to clear the statistics.
    QSet<QObject *> clearOnDoubleClick_;
    QSet<QObject *> clearOnClick_;
    // A double click's second release is not a click of its own.
    bool releaseEndsDoubleClick_ = false;
    bool hiddenForTray_ = false;
    // A minimise in tray mode hides the window once the minimising is done; showing it cancels that.
    bool trayHidePending_ = false;
    // How far the window manager is from showing the window normal after ShowNormal: an exposure
    // from before it is to go first; then the window is to be exposed and not minimised.
    enum class ShowingNormal { No, UntilUnexposed, UntilShown };
    ShowingNormal showingNormal_ = ShowingNormal::No;
};
