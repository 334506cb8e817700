// How close the download comes to what the serial line allows. The tool's own download, with its
// progress dialog, runs through the real control to the serial test peer, whose replies are paced
// at 9600 and 115200 baud; the Delay is 50 ms. First N plain cells (one single-register write
// each): the ideal is N x (Delay + line time) + the 1 s pause at the end, the control waiting the
// Delay before each write and the line time being the echo's (the peer paces only replies, so a
// request spends no line time on the pty). Then a sample document whose text ranges make the
// download pause 0.5 s after each: its ideal counts every request the peer saw (Delay + its
// reply's line time), each pause and the end pause; as the Delay counts from the reply before, a
// pause covers as much of the next request's Delay. Each rate runs several rounds; the median is
// held against the goal: at most 1.01 x the requests' part of the ideal, plus the pauses. A round
// that made records, or after which the slave does not hold every plain value, misses the goal.
// For reference, a minimal libmodbus master writes the plain cells on the same peer (sleep the
// Delay, write, and the end pause): what the peer and the machine leave of the allowance.
#include "BenchApplication.h"
#include "LibmodbusMaster.h"
#include "ModbusPeer.h"
#include "Spread.h"
#include "mainwindow/StatusLineOnLabel.h"
#include "mainwindow/hosting/HostedControl.h"
#include "mainwindow/hosting/VarbexForModel.h"
#include "modbusmaster/VarbexInterface.h"
#include "model/reading/CfxReader.h"
#include "platform/FlexGrid.h"
#include "platform/MsgbSeam.h"
#include "transfer/download/DownloadRangeHolding.h"
#include "transfer/download/DownloadToDevice.h"
#include "transfer/online/ConnectionState.h"
#include "transfer/progress/Porcentaje.h"
#include "transfer/progress/TransferCancel.h"
#include "transfer/progress/TransferRecords.h"
#include "transfer/upload/RegisterPollingBlocks.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace
{

constexpr int Cells = 100;
constexpr int DelayMs = 50;
constexpr int EndPauseMs = 1000;
constexpr int Rounds = 5;
constexpr int TextBlockPauseMs = 500;
constexpr int BitsPerByte = 10;
// A write's reply (the single write's echo, or the multiple write's answer): unit, function,
// address, value or count, CRC.
constexpr int WriteReplyBytes = 8;
// A read's reply before its registers: unit, function, byte count, CRC.
constexpr int ReadReplyBytes = 5;
constexpr std::int32_t FirstRegister = 40001;
constexpr int PeerRegisters = 1000;
constexpr std::int32_t HoldingBase = 40001;
constexpr int TextBlockType = 2;
constexpr double Goal = 1.01;
const char SampleTemplate[] = "QELT200.CFX";
const char SampleDocument[] = "LINE2.QELT200";

double LineMs(int bytes, int baud)
{
    return 1000.0 * bytes * BitsPerByte / baud;
}

// What the download cannot do faster: each request's Delay and reply, and the pauses it makes.
struct Ideal {
    double requestsMs;
    double pausesMs;

    double Ms() const { return requestsMs + pausesMs; }
    double PassMarkMs() const { return Goal * requestsMs + pausesMs; }
};

// A bench has no one to answer: a message is a failure, printed.
struct PrintingMsgb : MsgbSeam {
    std::int16_t FUN_Show_Msgb(const QString &Text, std::int16_t, const QString &) override
    {
        std::printf("  (message: %s)\n", qPrintable(Text));
        return 1;
    }
};

// One block of N rows whose one modifiable column holds a plain value per register.
void MakePlainDocument(Declara_Quorvex &Declara, _Varbex &)
{
    Declara.PrepareForTemplate();
    Declara.Model.Controller = QStringLiteral("Q103-STD");
    Declara.Model.FieldCount = 1;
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

// The sample template and document as the tool opens them, polling blocks included; a failure is
// printed.
void ReadSampleDocument(Declara_Quorvex &Declara, _Varbex &control)
{
    Declara.PrepareForTemplate();
    VarbexForModel templateControl(control);
    CfxReader reader(Declara, templateControl);
    const QString folder = QStringLiteral(QUORVEX_PROGRAM_DIR "/");
    const ReadResult read = reader.PRO_Leer_INIFIle(folder + QLatin1String(SampleTemplate));
    const ReadResult document = reader.PRO_Leer_DefaultFIle(folder + QLatin1String(SampleDocument));
    if (!read.Fits() || !document.Fits())
        std::printf("  (the sample does not read: %s%s)\n", qPrintable(read.reason),
                    qPrintable(document.reason));
    PRO_Register_Polling_Blocks(Declara, control);
}

void SaveVarbexSetting(const QString &section, const QString &key, const QString &value)
{
    SettingsStore::SaveSetting(QStringLiteral("Varbex"), section, key, value);
}

// The download's wall time in ms, whether it made no record, whether the slave holds every value
// written (the plain cells'; the sample's are not checked), and the ideal of what the peer saw.
struct Run {
    double ms;
    bool clean;
    bool held;
    Ideal ideal;
};

// Each request's Delay and its reply's line time, and the pause after each text range written.
Ideal IdealOf(const std::vector<ModbusPeer::Request> &requests, const Declara_Quorvex &Declara, int baud)
{
    Ideal ideal{0, EndPauseMs};
    int pauseBeforeMs = 0;
    for (const ModbusPeer::Request &request : requests) {
        const std::vector<std::uint8_t> &bytes = request.bytes;
        const int function = bytes.size() > 1 ? bytes[1] : 0;
        const int first = bytes.size() > 3 ? (bytes[2] << 8 | bytes[3]) : 0;
        const int count = bytes.size() > 5 ? (bytes[4] << 8 | bytes[5]) : 0;
        const int replyBytes = function == 3 ? ReadReplyBytes + 2 * count : WriteReplyBytes;
        ideal.requestsMs += std::max(DelayMs - pauseBeforeMs, 0) + LineMs(replyBytes, baud);
        pauseBeforeMs = 0;
        if (function == 16 &&
            DownloadRangeHolding(Declara.DownloadBlocks, TextBlockType, HoldingBase + first)) {
            ideal.pausesMs += TextBlockPauseMs;
            pauseBeforeMs = TextBlockPauseMs;
        }
    }
    return ideal;
}

using DocumentMaker = void (*)(Declara_Quorvex &, _Varbex &);

// The plain document's cell r holds 1000 + r, for register r - 1 of the slave.
bool PlainValuesHeld(const ModbusPeer &peer)
{
    for (int r = 1; r <= Cells; ++r)
        if (peer.Register(r - 1) != 1000 + r)
            return false;
    return true;
}

Run DownloadOnPeer(int baud, const QDir &settings, DocumentMaker makeDocument, bool plain)
{
    ModbusPeer peer(1, PeerRegisters);
    peer.SetBaudRate(baud);
    SaveVarbexSetting("Ports", "Com1", QString::fromStdString(peer.MasterDevice()));
    for (int port = 2; port <= 16; ++port)
        SaveVarbexSetting("Ports", QStringLiteral("Com%1").arg(port), settings.filePath("absent"));
    SaveVarbexSetting("SerLink", "Baud Rate", QString::number(baud));
    SaveVarbexSetting("SerLink", "Delay", QString::number(DelayMs));
    SaveVarbexSetting("SerLink", "Time Out", "2000");

    const std::unique_ptr<_Varbex> hosted = CreateHostedControl(QStringLiteral(QUORVEX_PROGRAM_DIR));
    _Varbex &control = *hosted;
    control.Define_DB_Analogas(1, PeerRegisters, true, 1);
    Declara_Quorvex Declara;
    makeDocument(Declara, control);
    const VarbexForModel store(control);
    QWidget window;
    ConnectionState link;
    FlexGrid FLX_Configuration;
    FLX_Configuration.setRows(Declara.Model.FieldCount + 1);
    QAction MNU_Disconnect, MNU_Download, MNU_Upload, separador4;
    QLabel PanelCommunication, PanelRTU, PanelStatus, PanelTx, PanelRx;
    StatusLineOnLabel status(PanelStatus);
    const ConnectionView view{MNU_Disconnect, MNU_Download, MNU_Upload, separador4, PanelCommunication,
                              PanelRTU,       status,       PanelTx,    PanelRx};
    PrintingMsgb msgb;
    Porcentaje dialog(window, control, msgb);
    TransferCancel cancel(link, window, dialog, status, [] {});
    TransferRecords records(link, [](const QString &) {});
    DownloadToDevice download(
        {window, link, Declara, control, FLX_Configuration, view, dialog, cancel, records, msgb}, store,
        [] {});
    window.show();

    QElapsedTimer clock;
    clock.start();
    download.MNU_Download_Click();
    const double ms = clock.nsecsElapsed() / 1e6;

    return {ms, records.TransferErrors.isEmpty(), !plain || PlainValuesHeld(peer),
            IdealOf(peer.Requests(), Declara, baud)};
}

// The plain cells' ideal is the fixed one, not what the peer saw.
Ideal PlainIdeal(int baud)
{
    return {Cells * (DelayMs + LineMs(WriteReplyBytes, baud)), EndPauseMs};
}

// The plain cells written by a minimal libmodbus master on its own peer, in ms; nullopt when a
// write failed or the slave does not hold every value.
std::optional<double> LibmodbusPlainMs(int baud)
{
    ModbusPeer peer(1, PeerRegisters);
    peer.SetBaudRate(baud);
    const LibmodbusMaster master(peer.MasterDevice(), 1, std::chrono::milliseconds(2000));
    QElapsedTimer clock;
    clock.start();
    bool written = true;
    for (int r = 1; r <= Cells; ++r) {
        std::this_thread::sleep_for(std::chrono::milliseconds(DelayMs));
        written = modbus_write_register(master.Context(), r - 1, 1000 + r) == 1 && written;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(EndPauseMs));
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!written || !PlainValuesHeld(peer))
        return std::nullopt;
    return ms;
}

void MeasureLibmodbusPlain()
{
    std::printf("For reference, a minimal libmodbus master writing the same cells on the same peer\n");
    for (const int baud : {9600, 115200}) {
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            const std::optional<double> ms = LibmodbusPlainMs(baud);
            if (!ms)
                std::printf("  (round %d: a write failed)\n", round + 1);
            else
                times.push_back(*ms);
        }
        if (times.empty())
            continue;
        const Ideal ideal = PlainIdeal(baud);
        const Spread spread = SpreadOf(times);
        std::printf("%6d %9.1f %9.1f | %10.1f / %8.1f %6.3f\n", baud, ideal.Ms(), ideal.PassMarkMs(),
                    spread.min, spread.median, spread.median / ideal.Ms());
    }
}

void Measure(const char *name, DocumentMaker makeDocument, bool plain, const QDir &settings)
{
    std::printf("%s\n", name);
    std::printf("%6s %9s %9s | %21s %6s\n", "baud", "ideal ms", "goal ms", "measured min / median", "ratio");
    for (const int baud : {9600, 115200}) {
        std::vector<double> times;
        Ideal ideal{};
        bool right = true;
        for (int round = 0; round < Rounds; ++round) {
            const Run run = DownloadOnPeer(baud, settings, makeDocument, plain);
            if (!run.clean)
                std::printf("  (round %d: records were made)\n", round + 1);
            if (!run.held)
                std::printf("  (round %d: the slave does not hold every value written)\n", round + 1);
            right = right && run.clean && run.held;
            times.push_back(run.ms);
            ideal = plain ? PlainIdeal(baud) : run.ideal;
        }
        const Spread spread = SpreadOf(times);
        std::printf("%6d %9.1f %9.1f | %10.1f / %8.1f %6.3f %s\n", baud, ideal.Ms(), ideal.PassMarkMs(),
                    spread.min, spread.median, spread.median / ideal.Ms(),
                    right && spread.median <= ideal.PassMarkMs() ? "MET" : "MISSED");
    }
}

} // namespace

int main(int argc, char **argv)
{
    const BenchApplication bench(argc, argv);
    const QDir settings(bench.SettingsPath());
    // The control keeps its own copy of the settings store, which follows XDG_CONFIG_HOME.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    std::printf("Download, Delay %d ms, %d rounds a rate. Goal: median at most %.2f x (each request's "
                "Delay + its reply's line time) + the pauses (%d ms after each text range, %d ms at the "
                "end)\n",
                DelayMs, Rounds, Goal, TextBlockPauseMs, EndPauseMs);
    Measure("100 single-register cells", MakePlainDocument, true, settings);
    MeasureLibmodbusPlain();
    Measure("Sample document with text ranges", ReadSampleDocument, false, settings);
    return 0;
}
