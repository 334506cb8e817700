// How close the download comes to what the serial line allows. The tool's own download, with its
// progress dialog, writes N plain cells (one single-register write each) through the real control
// to the serial test peer, whose replies are paced at 9600 and 115200 baud; the Delay is 50 ms. The
// ideal is N x (Delay + line time) + the 1 s pause at the end: the control waits the Delay before
// each write, and the line time is the echo's (the peer paces only replies, so a request spends no
// line time on the pty). Each rate runs several rounds; min and median are printed against the
// ideal.
#include "BenchApplication.h"
#include "ModbusPeer.h"
#include "Spread.h"
#include "mainwindow/HostedControl.h"
#include "mainwindow/MsgbSeam.h"
#include "mainwindow/VarbexForModel.h"
#include "modbusmaster/VarbexInterface.h"
#include "platform/FlexGrid.h"
#include "transfer/ConnectionState.h"
#include "transfer/DownloadToDevice.h"
#include "transfer/Porcentaje.h"
#include "transfer/TransferCancel.h"
#include "transfer/TransferRecords.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int Cells = 100;
constexpr int DelayMs = 50;
constexpr int EndPauseMs = 1000;
constexpr int Rounds = 5;
constexpr int BitsPerByte = 10;
// A single-register write's echo: unit, function, address, value, CRC.
constexpr int EchoBytes = 8;
constexpr std::int32_t FirstRegister = 40001;
constexpr double RatioTarget = 1.03;

double IdealMs(int baud)
{
    return Cells * (DelayMs + 1000.0 * EchoBytes * BitsPerByte / baud) + EndPauseMs;
}

// A bench has no one to answer: a message is a failure, printed.
struct PrintingMsgb : MsgbSeam {
    std::int16_t FUN_Show_Msgb(const QString &Text, std::int16_t, const QString &) override
    {
        std::printf("  (message: %s)\n", qPrintable(Text));
        return 1;
    }
};

// One block of N rows whose one modifiable column holds a plain value per register.
void MakeDocument(Declara_Quorvex &Declara)
{
    Declara.PrepareForTemplate();
    Declara.Model.Controller = QStringLiteral("Q103-STD");
    Declara.Model.Fields.Redim(1);
    FieldRec &block = Declara.Model.Fields(1);
    block.Rows = Cells;
    block.Cols = 1;
    block.Cells.Redim(Cells, 1);
    block.Cells.Header(1).Modifiable = true;
    for (int r = 1; r <= Cells; ++r) {
        CellRec cell = block.Cells(r, 1);
        cell.Address = QString::number(FirstRegister + r - 1);
        cell.Text = QString::number(1000 + r);
    }
}

void SaveVarbexSetting(const QString &section, const QString &key, const QString &value)
{
    SettingsStore::SaveSetting(QStringLiteral("Varbex"), section, key, value);
}

// The download's wall time in ms, and whether the slave holds every value with no record made.
struct Run {
    double ms;
    bool clean;
};

Run DownloadMs(int baud, const QDir &settings)
{
    ModbusPeer peer(1, Cells);
    peer.SetBaudRate(baud);
    SaveVarbexSetting("Ports", "Com1", QString::fromStdString(peer.MasterDevice()));
    for (int port = 2; port <= 16; ++port)
        SaveVarbexSetting("Ports", QStringLiteral("Com%1").arg(port), settings.filePath("absent"));
    SaveVarbexSetting("SerLink", "Baud Rate", QString::number(baud));
    SaveVarbexSetting("SerLink", "Delay", QString::number(DelayMs));
    SaveVarbexSetting("SerLink", "Time Out", "2000");

    const std::unique_ptr<_Varbex> hosted = CreateHostedControl(QStringLiteral(QUORVEX_PROGRAM_DIR));
    _Varbex &control = *hosted;
    control.Define_DB_Analogas(1, Cells, true, 1);
    Declara_Quorvex Declara;
    MakeDocument(Declara);
    const VarbexForModel store(control);
    QWidget window;
    ConnectionState link;
    FlexGrid FLX_Configuration;
    FLX_Configuration.setRows(2);
    QAction MNU_Disconnect, MNU_Download, MNU_Upload, separador4;
    QLabel PanelCommunication, PanelRTU, PanelStatus, PanelTx, PanelRx;
    const ConnectionView view{MNU_Disconnect, MNU_Download, MNU_Upload, separador4, PanelCommunication,
                              PanelRTU,       PanelStatus,  PanelTx,    PanelRx};
    PrintingMsgb msgb;
    Porcentaje dialog(window, control, msgb);
    TransferCancel cancel(link, window, dialog, PanelStatus, [] {});
    TransferRecords records(link, [](const QString &) {});
    DownloadToDevice download(
        {window, link, Declara, control, FLX_Configuration, view, dialog, cancel, records, msgb}, store,
        [] {});
    window.show();

    QElapsedTimer clock;
    clock.start();
    download.MNU_Download_Click();
    const double ms = clock.nsecsElapsed() / 1e6;

    bool clean = records.TransferErrors.isEmpty();
    for (int r = 1; r <= Cells; ++r)
        clean = clean && peer.Register(r - 1) == 1000 + r;
    return {ms, clean};
}

} // namespace

int main(int argc, char **argv)
{
    const BenchApplication bench(argc, argv);
    const QDir settings(bench.SettingsPath());
    // The control keeps its own copy of the settings store, which follows XDG_CONFIG_HOME.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    const int bauds[] = {9600, 115200};

    std::printf("Download of %d single-register cells, Delay %d ms, %d rounds a rate\n"
                "ideal = cells x (Delay + the echo's line time) + %d ms end pause (target: ratio at most "
                "%.2f)\n",
                Cells, DelayMs, Rounds, EndPauseMs, RatioTarget);
    std::printf("%6s %9s | %21s %6s\n", "baud", "ideal ms", "measured min / median", "ratio");
    for (const int baud : bauds) {
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            const Run run = DownloadMs(baud, settings);
            if (!run.clean)
                std::printf("  (round %d: the slave does not hold every value, or records were made)\n",
                            round + 1);
            times.push_back(run.ms);
        }
        const double ideal = IdealMs(baud);
        const Spread spread = SpreadOf(times);
        std::printf("%6d %9.1f | %10.1f / %8.1f %6.3f %s\n", baud, ideal, spread.min, spread.median,
                    spread.median / ideal, spread.median / ideal <= RatioTarget ? "met" : "MISSED");
    }
    return 0;
}
