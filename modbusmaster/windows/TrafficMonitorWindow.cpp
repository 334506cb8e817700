#include "modbusmaster/windows/TrafficMonitorWindow.h"

#include "modbusmaster/LibraryPath.h"
#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/traffic/LogStatusText.h"
#include "modbusmaster/traffic/SelectedBytesValue.h"
#include "modbusmaster/traffic/TrafficLog.h"
#include "modbusmaster/traffic/TrafficTexts.h"
#include "modbusmaster/windows/TrafficGrid.h"
#include "platform/SettingsStore.h"
#include "platform/WidestText.h"
#include "platform/WindowTwips.h"
#include "platform/YieldWait.h"
#include "runtime/NumberText.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QShowEvent>
#include <QStatusBar>
#include <QTime>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace
{

constexpr int StatisticsLeft = 60;
constexpr int StatisticsTop = 30;
constexpr int StatisticsHeight = 675;
constexpr int ConversionLeft = 4920;
constexpr int ConversionWidth = 2325;
constexpr int GridLeft = 60;
constexpr int GridGap = 50;
constexpr int GridRightMargin = 180;
constexpr int LoadWidth = 7500;
constexpr int DesignedHeight = 5400;
constexpr int Panel2Width = 1200;
constexpr int HintAbovePointer = 350;
// How long a window manager may take to frame or restore the window.
constexpr int FramingWaitMs = 2000;

const QString Application = QStringLiteral("Varbex");
const QString MonitorSection = QStringLiteral("ModbusMonitor");
const QString LogOptionKey = QStringLiteral("opc");

QLabel *AddLabel(QGridLayout &layout, const QString &text, int row, int column)
{
    auto *label = new QLabel(text);
    layout.addWidget(label, row, column);
    return label;
}

// A value label with room for any count or converted value.
QLabel *AddValue(QGridLayout &layout, const QString &name, int row, int column)
{
    QLabel *value = AddLabel(layout, QStringLiteral("0"), row, column);
    value->setObjectName(name);
    const QFontMetrics metrics = value->fontMetrics();
    value->setMinimumWidth(metrics.horizontalAdvance(WidestText(metrics, QStringLiteral("-9999999999"))));
    return value;
}

QGridLayout &TightGrid(QGroupBox &frame)
{
    auto *layout = new QGridLayout(&frame);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setVerticalSpacing(0);
    return *layout;
}

} // namespace

TrafficMonitorWindow::TrafficMonitorWindow(QWidget *parent)
    : QMainWindow(parent), logPath_(TrafficLog(QFileInfo(LibraryPath()).absolutePath()).Path())
{
    setObjectName(QStringLiteral("Modbus_monitor"));
    setWindowTitle(QStringLiteral("Modbus Monitor"));

    auto *client = new QWidget(this);
    client->setMouseTracking(true);
    client->installEventFilter(this);
    setCentralWidget(client);
    topRule_ = new QFrame(client);
    topRule_->setFrameShape(QFrame::HLine);
    BuildStatistics(client);
    BuildConversion(client);
    grid_ = new TrafficGrid(model_, client);
    grid_->setObjectName(QStringLiteral("EDT_status"));
    connect(grid_, &TrafficGrid::PointerMoved, this, &TrafficMonitorWindow::EDT_status_MouseMove);
    connect(grid_, &TrafficGrid::ButtonReleased, this, &TrafficMonitorWindow::EDT_status_MouseUp);
    Lbl_bit = new QLabel(client);
    Lbl_bit->setObjectName(QStringLiteral("Lbl_bit"));
    Lbl_bit->setFrameShape(QFrame::Box);
    Lbl_bit->setAutoFillBackground(true);
    Lbl_bit->hide();
    BuildMenu();
    BuildStatusBar();
    layout_.Apply();
    // Both frames whole, with the left margin on the right too, however narrow a placement asks.
    setMinimumWidth(layout_.X(ConversionLeft + ConversionWidth + StatisticsLeft));

    connect(&Timer1, &ClassicTimer::Timer, this, &TrafficMonitorWindow::Timer1_Timer);
    connect(&TMR_Quita_Bit, &ClassicTimer::Timer, this, &TrafficMonitorWindow::TMR_Quita_Bit_Timer);
    connect(&TMR_ultimo, &ClassicTimer::Timer, this, &TrafficMonitorWindow::TMR_ultimo_Timer);
    Load();
}

void TrafficMonitorWindow::BuildMenu()
{
    MNU_Start =
        menuBar()->addAction(QStringLiteral("&Start display"), this, &TrafficMonitorWindow::MNU_Start_Click);
    MNU_Start->setObjectName(QStringLiteral("MNU_Start"));
    MNU_stop =
        menuBar()->addAction(QStringLiteral("S&top display"), this, &TrafficMonitorWindow::MNU_stop_Click);
    MNU_stop->setObjectName(QStringLiteral("MNU_stop"));
    QAction *clear =
        menuBar()->addAction(QStringLiteral("&Clear display"), this, &TrafficMonitorWindow::MNU_Clear_Click);
    clear->setObjectName(QStringLiteral("MNU_Clear"));
    QMenu *settings = menuBar()->addMenu(QStringLiteral("S&ettings"));
    settings->setObjectName(QStringLiteral("MNU_Settings"));
    MNU_SaveData = settings->addAction(QStringLiteral("Start Saving &Data"));
    MNU_SaveData->setObjectName(QStringLiteral("MNU_SaveData"));
    MNU_SaveData->setCheckable(true);
    connect(MNU_SaveData, &QAction::triggered, this, &TrafficMonitorWindow::MNU_SaveData_Click);
}

void TrafficMonitorWindow::BuildStatistics(QWidget *client)
{
    statistics_ = new QGroupBox(QStringLiteral(" Statistics "), client);
    statistics_->setObjectName(QStringLiteral("Statistics"));
    layout_.Add(*statistics_, QRect(StatisticsLeft, StatisticsTop, 4785, StatisticsHeight));
    statistics_->setMouseTracking(true);
    QGridLayout &layout = TightGrid(*statistics_);
    QLabel *requests = AddLabel(layout, QStringLiteral("No. of requests:"), 0, 0);
    txt_Transmitidos = AddValue(layout, QStringLiteral("txt_Transmitidos"), 0, 1);
    QLabel *received = AddLabel(layout, QStringLiteral("No. of received:"), 0, 2);
    txt_recibidos = AddValue(layout, QStringLiteral("txt_recibidos"), 0, 3);
    QLabel *crcErrors = AddLabel(layout, QStringLiteral("No. of CRC errors:"), 1, 0);
    txt_crc_errors = AddValue(layout, QStringLiteral("txt_crc_errors"), 1, 1);
    QLabel *noResponse = AddLabel(layout, QStringLiteral("No. of No Response:"), 1, 2);
    TXT_perdidos = AddValue(layout, QStringLiteral("TXT_perdidos"), 1, 3);

    clearOnDoubleClick_ = {statistics_,      requests,      received,      crcErrors,
                           txt_Transmitidos, txt_recibidos, txt_crc_errors};
    clearOnClick_ = {noResponse, TXT_perdidos};
    for (QObject *target : clearOnDoubleClick_ + clearOnClick_)
        target->installEventFilter(this);
}

void TrafficMonitorWindow::BuildConversion(QWidget *client)
{
    conversion_ = new QGroupBox(QStringLiteral(" Decimal Conversion "), client);
    layout_.Add(*conversion_, QRect(ConversionLeft, StatisticsTop, ConversionWidth, StatisticsHeight));
    conversion_->setMouseTracking(true);
    conversion_->installEventFilter(this);
    QGridLayout &layout = TightGrid(*conversion_);
    AddLabel(layout, QStringLiteral("Unsigned :"), 0, 0);
    txt_unsigned = AddValue(layout, QStringLiteral("txt_unsigned"), 0, 1);
    AddLabel(layout, QStringLiteral("Signed :"), 1, 0);
    txt_signed = AddValue(layout, QStringLiteral("txt_signed"), 1, 1);
}

void TrafficMonitorWindow::BuildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 1 takes what panel 2 leaves; a long log path never widens the window by itself.
    panel1_ = new QLabel;
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(panel1_, 1);
    panel2_ = new QLabel;
    panel2_->setObjectName(QStringLiteral("Panel2"));
    const QFontMetrics metrics = panel2_->fontMetrics();
    panel2_->setFixedWidth(std::max(TwipsToPixels(Panel2Width), metrics.horizontalAdvance(WidestText(
                                                                    metrics, QStringLiteral("99:99:99")))));
    statusBar()->addPermanentWidget(panel2_);
}

void TrafficMonitorWindow::Load()
{
    Declara &state = declara();
    state.Monitor_Detenido = false;
    MNU_Start->setEnabled(false);
    MNU_stop->setEnabled(true);
    grid_->SetInspection(false);
    // Wide enough for the longer log text in panel 1 beside the clock.
    const QMargins frame = ExpectedFrame(*this);
    const int statusBarWidth = statusBar()->sizeHint().width() +
                               panel1_->fontMetrics().horizontalAdvance(LogStatusText(true, logPath_));
    const int width = std::max(layout_.X(LoadWidth), statusBarWidth + frame.left() + frame.right());
    PlaceOuterTwips(*this, QRect(OuterGeometryTwips(*this).topLeft(),
                                 QSize(PixelsToTwips(width), PixelsToTwips(layout_.Y(DesignedHeight)))));
    state.Opcion_Store_Serial = PRO_Lee_Opcion_Store_Serial();
    MNU_SaveData->setChecked(state.Opcion_Store_Serial);
    panel1_->setText(LogStatusText(state.Opcion_Store_Serial, logPath_));
}

void TrafficMonitorWindow::AddTrafficRow(const QString &row)
{
    model_.QueueRow(row);
    AddQueuedRowsSoon();
}

// The rows go in once a batch while the display runs; with no row waiting the timer rests, so a
// monitor without traffic never wakes the tool.
void TrafficMonitorWindow::AddQueuedRowsSoon()
{
    if (!declara().Monitor_Detenido && !TMR_ultimo.Enabled())
        TMR_ultimo.setEnabled(true);
}

void TrafficMonitorWindow::ShowLogStatus(const QString &text)
{
    panel1_->setText(text);
}

bool TrafficMonitorWindow::PRO_Lee_Opcion_Store_Serial()
{
    return SettingsStore::GetSetting(Application, MonitorSection, LogOptionKey, QStringLiteral("0")) ==
           QLatin1String("1");
}

void TrafficMonitorWindow::PRO_Guarda_Opcion_Store_Serial(bool opc)
{
    if (const std::optional<SettingsSaveFailure> failure = SettingsStore::SaveSetting(
            Application, MonitorSection, LogOptionKey, opc ? QStringLiteral("1") : QStringLiteral("0")))
        declara().messageBox->ShowNotice(failure->Text(QStringLiteral("The traffic log option")));
    panel1_->setText(LogStatusText(opc, logPath_));
}

void TrafficMonitorWindow::MNU_SaveData_Click(bool checked)
{
    declara().Opcion_Store_Serial = checked;
    PRO_Guarda_Opcion_Store_Serial(checked);
}

// --- Display --------------------------------------------------------------------------------------

// The stopped display shows every frame that came before the stop.
void TrafficMonitorWindow::MNU_stop_Click()
{
    declara().Monitor_Detenido = true;
    MNU_Start->setEnabled(true);
    MNU_stop->setEnabled(false);
    TMR_ultimo.setEnabled(false);
    model_.AddQueuedRows();
    grid_->SetInspection(true);
    grid_->CollapseSelection();
}

// Also empties row 0, as the display always has.
void TrafficMonitorWindow::MNU_Start_Click()
{
    declara().Monitor_Detenido = false;
    grid_->ScrollToStart();
    MNU_Start->setEnabled(false);
    MNU_stop->setEnabled(true);
    AddQueuedRowsSoon();
    grid_->SetInspection(false);
    ShowConversion({QStringLiteral("0"), QStringLiteral("0")});
    Lbl_bit->hide();
    model_.EmptyFirstRow();
    grid_->CollapseSelection();
}

// The display stays stopped or running as it was.
void TrafficMonitorWindow::MNU_Clear_Click()
{
    model_.Clear();
    grid_->SetInspection(false);
    ShowConversion({QStringLiteral("0"), QStringLiteral("0")});
    Lbl_bit->hide();
}

void TrafficMonitorWindow::TMR_ultimo_Timer()
{
    TMR_ultimo.setEnabled(false);
    model_.AddQueuedRows();
}

void TrafficMonitorWindow::ShowConversion(const SelectedBytesValue &value)
{
    txt_unsigned->setText(value.unsignedText);
    txt_signed->setText(value.signedText);
}

void TrafficMonitorWindow::EDT_status_MouseUp(Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !declara().Monitor_Detenido) {
        ShowConversion({QStringLiteral("0"), QStringLiteral("0")});
        return;
    }
    // Only the current cell's row counts, whatever rows the selection spans.
    const TrafficGrid::CellRun run = grid_->SelectedRun();
    QStringList cells;
    if (run.row >= 0)
        for (int column = run.first; column <= run.last; ++column)
            cells << model_.Text(run.row, column);
    ShowConversion(ConvertSelectedBytes(cells));
}

// The hint names the byte under the pointer (byte 1 is the first byte column).
void TrafficMonitorWindow::EDT_status_MouseMove(QPoint point)
{
    if (!declara().Monitor_Detenido)
        return;
    const int row = grid_->RowAt(point);
    const int column = grid_->ByteColumnAt(point);
    if (row < 0 || row >= model_.rowCount() || column < TrafficMonitorModel::FixedColumns) {
        Lbl_bit->hide();
        return;
    }
    Lbl_bit->setText(QStringLiteral("Bit ") + NumberText(column - TrafficMonitorModel::FixedColumns + 1));
    Lbl_bit->adjustSize();
    Lbl_bit->move(grid_->pos() + point - QPoint(0, TwipsToPixels(HintAbovePointer)));
    Lbl_bit->show();
    Lbl_bit->raise();
}

void TrafficMonitorWindow::TMR_Quita_Bit_Timer()
{
    if (declara().Monitor_Detenido)
        Lbl_bit->hide();
}

// --- Statistics -----------------------------------------------------------------------------------

void TrafficMonitorWindow::Timer1_Timer()
{
    const TrafficCounters &counters = declara().counters;
    txt_Transmitidos->setText(NumberText(counters.Transmitidos_puerto));
    txt_recibidos->setText(NumberText(counters.Recibidos_puerto));
    txt_crc_errors->setText(NumberText(counters.Errores_CRC));
    TXT_perdidos->setText(NumberText(counters.Perdidos_puerto));
    panel2_->setText(TimeOfDayText(QTime::currentTime()));
}

void TrafficMonitorWindow::AskToClearStatistics()
{
    Declara &state = declara();
    if (state.messageBox->AskYesNo(QStringLiteral("Do you want all the statistics cleared?"),
                                   QStringLiteral("Statistics")))
        state.counters = TrafficCounters();
}

bool TrafficMonitorWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Expose:
        if (watched == windowHandle())
            FollowShowingNormal();
        break;
    case QEvent::MouseMove:
        if (watched == centralWidget() || watched == statistics_ || watched == conversion_)
            Lbl_bit->hide();
        break;
    case QEvent::MouseButtonDblClick:
        if (clearOnDoubleClick_.contains(watched)) {
            AskToClearStatistics();
            return true;
        }
        if (clearOnClick_.contains(watched)) {
            releaseEndsDoubleClick_ = true;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (clearOnClick_.contains(watched)) {
            if (!std::exchange(releaseEndsDoubleClick_, false))
                AskToClearStatistics();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Placement ------------------------------------------------------------------------------------

void TrafficMonitorWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized())
        return;
    LayOut();
    SavePlacement();
}

void TrafficMonitorWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (!isMinimized())
        SavePlacement();
}

// While the host lives in the tray, a minimised monitor leaves the task bar too. It hides once
// the minimising is done, since showMinimized() shows the window after changing its state; a
// restore or a show in between cancels that. While ShowNormal shows the window, a minimise is
// undone instead: nobody could minimise a window not on the screen yet, so it is the window
// manager acting on how the window was before.
void TrafficMonitorWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    FollowShowingNormal();
    const bool showingNormal = showingNormal_ != ShowingNormal::No;
    trayHidePending_ = isMinimized() && declara().Minimizado_Tray && !showingNormal;
    if (trayHidePending_)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (std::exchange(trayHidePending_, false) && declara().Minimizado_Tray)
                    HideForTray();
            },
            Qt::QueuedConnection);
    else if (isMinimized() && showingNormal)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (showingNormal_ != ShowingNormal::No && isVisible() && isMinimized())
                    setWindowState(windowState() & ~Qt::WindowMinimized);
            },
            Qt::QueuedConnection);
}

// An exposure from before the show does not count: the window manager shows the window normal once
// it has mapped it afresh (its earlier requests are done then) and the window is not minimised.
void TrafficMonitorWindow::FollowShowingNormal()
{
    const bool exposed = windowHandle() && windowHandle()->isExposed();
    if (showingNormal_ == ShowingNormal::UntilUnexposed && !exposed)
        showingNormal_ = ShowingNormal::UntilShown;
    else if (showingNormal_ == ShowingNormal::UntilShown && exposed && !isMinimized())
        showingNormal_ = ShowingNormal::No;
}

// The statistics, the clock and the bit hint are only kept up while they can be seen.
void TrafficMonitorWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    Timer1_Timer();
    Timer1.setEnabled(true);
    TMR_Quita_Bit.setEnabled(true);
}

void TrafficMonitorWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    Timer1.setEnabled(false);
    TMR_Quita_Bit.setEnabled(false);
}

void TrafficMonitorWindow::ShowAt(const QRect &twips)
{
    hiddenForTray_ = false;
    trayHidePending_ = false;
    PlaceOuterTwips(*this, twips);
    show();
    if (!WaitUntilFramed())
        return;
    if (IsFramed(*this))
        PlaceOuterTwips(*this, twips);
    SavePlacement();
}

void TrafficMonitorWindow::ShowNormal()
{
    hiddenForTray_ = false;
    trayHidePending_ = false;
    // Until the window manager maps the window afresh, a minimise it reports acts on how the window
    // was before: one asked earlier, or the window mapped minimised as it was hidden (X11), even when
    // it reads as not minimised since the window manager took the state from the hidden window. An
    // exposure seen now is from before too, unless the window is shown normal already.
    const bool exposed = windowHandle() && windowHandle()->isExposed();
    if (!(isVisible() && exposed && !isMinimized()))
        showingNormal_ = exposed ? ShowingNormal::UntilUnexposed : ShowingNormal::UntilShown;
    // A minimised window is shown afresh: the window manager handles requests in order, so once it
    // shows the fresh window it is done with any minimise asked of it before.
    if (isVisible() && isMinimized())
        hide();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    windowHandle()->installEventFilter(this);
    const QPointer<TrafficMonitorWindow> self(this);
    YieldWhile([&self] { return self && self->isVisible() && self->showingNormal_ != ShowingNormal::No; },
               FramingWaitMs);
    if (self)
        SavePlacement();
}

bool TrafficMonitorWindow::WaitUntilFramed()
{
    const QPointer<TrafficMonitorWindow> self(this);
    YieldWhile([&self] { return self && self->isVisible() && !(IsFramed(*self) && !self->isMinimized()); },
               FramingWaitMs);
    return self;
}

void TrafficMonitorWindow::ShowMinimizedAgain()
{
    hiddenForTray_ = false;
    showingNormal_ = ShowingNormal::No;
    showMinimized();
}

void TrafficMonitorWindow::HideForTray()
{
    trayHidePending_ = false;
    showingNormal_ = ShowingNormal::No;
    hiddenForTray_ = true;
    hide();
}

void TrafficMonitorWindow::LayOut()
{
    const int outerWidth = TwipsToPixels(OuterGeometryTwips(*this).width());
    const int gridTop = layout_.Y(StatisticsTop + StatisticsHeight + GridGap);
    topRule_->setGeometry(0, 0, outerWidth, layout_.Y(30));
    grid_->setGeometry(layout_.X(GridLeft), gridTop,
                       std::max(outerWidth - layout_.X(GridLeft + GridRightMargin), 1),
                       std::max(centralWidget()->height() - gridTop, 1));
}

// Only a framed window's outer geometry is the one it keeps.
void TrafficMonitorWindow::SavePlacement()
{
    if (!IsFramed(*this))
        return;
    const QRect outer = OuterGeometryTwips(*this);
    Declara &state = declara();
    state.Left_Modbus_Dialog = outer.x();
    state.Top_Modbus_Dialog = outer.y();
    state.Width_Modbus_Dialog = outer.width();
    state.Height_Modbus_Dialog = outer.height();
}

// Closing never refuses: the placement is kept and the window unloads.
void TrafficMonitorWindow::closeEvent(QCloseEvent *event)
{
    SavePlacement();
    model_.Clear();
    Declara &state = declara();
    state.Monitor_Detenido = false;
    state.Monitor_Abierto = false;
    event->accept();
    emit Unloaded();
}
