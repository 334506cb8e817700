// How close the control's poll cycle comes to what the serial line allows, and what it spends
// beyond the line next to a minimal libmodbus master (read, sleep the Delay, read again). The peer
// paces its replies at 9600 and 115200 baud; each master polls one block of 10 or 125 registers
// with a Delay of 50 ms. The ideal cycle is the Delay plus the reply's line time: the peer paces
// only replies, so a request spends no line time on the pty. A master's overhead is its mean cycle
// beyond the ideal. The two masters take turns, round after round; min and median are printed.
// Each master also gives its CPU per request: the CPU time of its thread (the bench's main thread)
// while it polls, over the requests. The peer runs on threads of its own, which are not counted.
// Where the overhead goes is split at the end of each reply, as the peer sees it.
// The control also runs with its traffic monitor shown (offscreen), which takes a row for every
// frame; what the monitor costs is the control's efficiency (ideal / median cycle) without it less
// that with it.
#include "BenchApplication.h"
#include "LibmodbusMaster.h"
#include "ModbusPeer.h"
#include "Spread.h"
#include "modbusmaster/Varbex.h"
#include "modbusmaster/engine/Declara.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace
{

constexpr int DelayMs = 50;
constexpr int Requests = 30;
constexpr int Rounds = 5;
constexpr int BitsPerByte = 10;
constexpr int RunTimeOutMs = 120000;
constexpr double OverheadTarget = 1.0;
constexpr double CpuTarget = 1.2;
constexpr double MonitorCostTarget = 0.005;

struct Case {
    int baud;
    int registers;
};

enum class Monitor { Hidden, Shown };

// What one run of a master gives.
struct Run {
    double cycleMs;         // mean time between requests
    double cpuMsPerRequest; // CPU time of the master's thread over the requests
    double peerMs;          // mean from a request to the end of its reply, beyond the reply's line time
    double masterMs;        // mean from the end of a reply to the next request, beyond the Delay
};

// CPU time the calling thread has used, in ms.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

const char *Verdict(bool met)
{
    return met ? "MET" : "MISSED";
}

double IdealCycleMs(const Case &c)
{
    const int replyBytes = 2 * c.registers + 5;
    return DelayMs + 1000.0 * replyBytes * BitsPerByte / c.baud;
}

// Mean time between the requests the peer saw, in ms.
double MeanCycleMs(const ModbusPeer &peer)
{
    const std::vector<ModbusPeer::Request> requests = peer.Requests();
    if (requests.size() < 2)
        return 0;
    const auto span = requests.back().at - requests.front().at;
    return std::chrono::duration<double, std::milli>(span).count() / static_cast<double>(requests.size() - 1);
}

// The overhead split where the peer sees it: its own part (a request to the end of its reply) and
// the master's (the end of a reply to the next request).
void SplitOverhead(const ModbusPeer &peer, const Case &c, Run &run)
{
    const std::vector<ModbusPeer::Request> requests = peer.Requests();
    const std::vector<std::chrono::steady_clock::time_point> ends = peer.RepliesEnded();
    if (requests.empty())
        return;
    // Every reply but the last is followed by a request.
    const std::size_t count = std::min(requests.size() - 1, ends.size());
    if (count == 0)
        return;
    const auto ms = [](auto span) { return std::chrono::duration<double, std::milli>(span).count(); };
    double peerMs = 0;
    double masterMs = 0;
    for (std::size_t i = 0; i < count; ++i) {
        peerMs += ms(ends[i] - requests[i].at);
        masterMs += ms(requests[i + 1].at - ends[i]);
    }
    run.peerMs = peerMs / static_cast<double>(count) - (IdealCycleMs(c) - DelayMs);
    run.masterMs = masterMs / static_cast<double>(count) - DelayMs;
}

void SaveVarbexSetting(const QString &section, const QString &key, const QString &value)
{
    SettingsStore::SaveSetting(QStringLiteral("Varbex"), section, key, value);
}

Run ControlRun(const Case &c, const QDir &settings, Monitor monitor)
{
    ModbusPeer peer(1, 200);
    peer.SetBaudRate(c.baud);
    SaveVarbexSetting("Ports", "Com1", QString::fromStdString(peer.MasterDevice()));
    for (int port = 2; port <= 16; ++port)
        SaveVarbexSetting("Ports", QStringLiteral("Com%1").arg(port), settings.filePath("absent"));
    SaveVarbexSetting("SerLink", "Baud Rate", QString::number(c.baud));
    SaveVarbexSetting("SerLink", "Delay", QString::number(DelayMs));
    SaveVarbexSetting("SerLink", "Time Out", "2000");

    declara() = Declara{};
    Varbex varbex;
    varbex.Define_DB_Analogas(1, 200, true, 1);
    varbex.Agrega_Bloque_Analogas(40001, 40000 + c.registers, false, QStringLiteral("NONE"), 1);
    varbex.PRO_Grupo_Modbus_Activo(QStringLiteral("NONE"));
    if (monitor == Monitor::Shown)
        varbex.DLG_Modbus_monitor(1500, 1200, 9000, 6000);
    // The loop sleeps until the last reply, so that the wait adds no wake-ups of its own. A frame is
    // shown before it is counted, so the count is looked at once the control has handled it; only
    // near the end, as that costs a wake-up.
    QEventLoop polling;
    QObject::connect(&varbex, &_Varbex::CadenasTXRX, &polling, [&] {
        if (varbex.FUN_Recibidos_puerto() < Requests - 1)
            return;
        QMetaObject::invokeMethod(
            &polling,
            [&] {
                if (varbex.FUN_Recibidos_puerto() >= Requests)
                    polling.quit();
            },
            Qt::QueuedConnection);
    });
    QTimer::singleShot(RunTimeOutMs, &polling, &QEventLoop::quit);
    varbex.Activa_comunicacion();
    varbex.PRO_online();
    const double cpuStart = ThreadCpuMs();
    polling.exec();
    varbex.Desactiva_comunicacion();
    const double cpuMs = ThreadCpuMs() - cpuStart;
    varbex.FUN_Cierra_Puerto();
    varbex.PRO_offline();
    if (monitor == Monitor::Shown) {
        varbex.Cierra_Modbus_Monitor();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (declara().counters.Perdidos_puerto + declara().counters.Errores_CRC > 0)
        std::printf("  (control: %d lost, %d bad replies)\n", declara().counters.Perdidos_puerto,
                    declara().counters.Errores_CRC);
    Run run{MeanCycleMs(peer), cpuMs / Requests, 0, 0};
    SplitOverhead(peer, c, run);
    return run;
}

Run LibmodbusRun(const Case &c)
{
    ModbusPeer peer(1, 200);
    peer.SetBaudRate(c.baud);
    const LibmodbusMaster master(peer.MasterDevice(), 1, std::chrono::milliseconds(2000));
    std::vector<std::uint16_t> registers(static_cast<std::size_t>(c.registers));
    int failures = 0;
    const double cpuStart = ThreadCpuMs();
    for (int i = 0; i < Requests; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(DelayMs));
        if (modbus_read_registers(master.Context(), 0, c.registers, registers.data()) != c.registers)
            ++failures;
    }
    const double cpuMs = ThreadCpuMs() - cpuStart;
    if (failures > 0)
        std::printf("  (libmodbus: %d failed reads)\n", failures);
    Run run{MeanCycleMs(peer), cpuMs / Requests, 0, 0};
    SplitOverhead(peer, c, run);
    return run;
}

std::vector<double> Figures(const std::vector<Run> &runs, double Run::*figure)
{
    std::vector<double> figures;
    for (const Run &run : runs)
        figures.push_back(run.*figure);
    return figures;
}

} // namespace

// One optional argument: the number of rounds (fewer for a profiler's run).
int main(int argc, char **argv)
{
    const BenchApplication bench(argc, argv);
    const QDir settings(bench.SettingsPath());
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : Rounds;
    const std::vector<Case> cases = {{9600, 10}, {9600, 125}, {115200, 10}, {115200, 125}};

    std::printf("Poll cycle, Delay %d ms, %d requests per run, %d rounds of the masters in turn\n"
                "ideal = Delay + the reply's line time; overhead = median cycle - ideal\n"
                "goal: the control's overhead at most %.1f x libmodbus', its CPU per request at most "
                "%.1f x libmodbus'\n",
                DelayMs, Requests, rounds, OverheadTarget, CpuTarget);
    std::vector<std::vector<Run>> control(cases.size()), shown(cases.size()), libmodbus(cases.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const std::function<void()> turns[] = {
                [&] { control[i].push_back(ControlRun(cases[i], settings, Monitor::Hidden)); },
                [&] { shown[i].push_back(ControlRun(cases[i], settings, Monitor::Shown)); },
                [&] { libmodbus[i].push_back(LibmodbusRun(cases[i])); }};
            // Each master goes first in every other round, so none always meets a settled machine.
            for (std::size_t turn = 0; turn < std::size(turns); ++turn)
                turns[round % 2 == 0 ? turn : std::size(turns) - 1 - turn]();
        }
        std::printf("  round %d of %d done\n", round + 1, rounds);
    }

    std::printf("%6s %5s %8s | %21s %6s | %21s %6s | %20s %6s\n", "baud", "regs", "ideal",
                "control min / median", "ratio", "libmodbus min / med.", "ratio", "overhead ctl / lib",
                "ratio");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double ideal = IdealCycleMs(cases[i]);
        const Spread c = SpreadOf(Figures(control[i], &Run::cycleMs));
        const Spread l = SpreadOf(Figures(libmodbus[i], &Run::cycleMs));
        const double controlOverhead = c.median - ideal;
        const double libmodbusOverhead = l.median - ideal;
        std::printf("%6d %5d %8.2f | %10.2f / %8.2f %6.3f | %10.2f / %8.2f %6.3f | %9.3f / %8.3f %6.2f %s\n",
                    cases[i].baud, cases[i].registers, ideal, c.min, c.median, c.median / ideal, l.min,
                    l.median, l.median / ideal, controlOverhead, libmodbusOverhead,
                    controlOverhead / libmodbusOverhead,
                    Verdict(controlOverhead <= OverheadTarget * libmodbusOverhead));
    }

    std::printf(
        "\nWhere the overhead goes (medians, ms): the peer's part, from a request to the end of its reply\n"
        "beyond its line time, and the master's, from the end of a reply to the next request beyond the "
        "Delay\n");
    std::printf("%6s %5s | %19s | %19s\n", "baud", "regs", "control peer/master", "libmodbus peer/mst.");
    for (std::size_t i = 0; i < cases.size(); ++i)
        std::printf("%6d %5d | %8.3f / %8.3f | %8.3f / %8.3f\n", cases[i].baud, cases[i].registers,
                    SpreadOf(Figures(control[i], &Run::peerMs)).median,
                    SpreadOf(Figures(control[i], &Run::masterMs)).median,
                    SpreadOf(Figures(libmodbus[i], &Run::peerMs)).median,
                    SpreadOf(Figures(libmodbus[i], &Run::masterMs)).median);

    std::printf("\nCPU per request, ms of the master's thread (goal: the control's at most %.1f x "
                "libmodbus')\n",
                CpuTarget);
    std::printf("%6s %5s | %21s | %21s | %6s\n", "baud", "regs", "control min / median",
                "libmodbus min / med.", "ratio");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Spread c = SpreadOf(Figures(control[i], &Run::cpuMsPerRequest));
        const Spread l = SpreadOf(Figures(libmodbus[i], &Run::cpuMsPerRequest));
        std::printf("%6d %5d | %10.4f / %8.4f | %10.4f / %8.4f | %6.2f %s\n", cases[i].baud,
                    cases[i].registers, c.min, c.median, l.min, l.median, c.median / l.median,
                    Verdict(c.median <= CpuTarget * l.median));
    }

    std::printf("\nControl with its traffic monitor shown: efficiency = ideal / median cycle (goal: the "
                "monitor costs at most %.3f)\n",
                MonitorCostTarget);
    std::printf("%6s %5s | %21s %6s | %21s %6s | %10s\n", "baud", "regs", "hidden min / median", "effic.",
                "shown min / median", "effic.", "cost");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double ideal = IdealCycleMs(cases[i]);
        const Spread hidden = SpreadOf(Figures(control[i], &Run::cycleMs));
        const Spread withMonitor = SpreadOf(Figures(shown[i], &Run::cycleMs));
        const double cost = ideal / hidden.median - ideal / withMonitor.median;
        std::printf("%6d %5d | %10.2f / %8.2f %6.3f | %10.2f / %8.2f %6.3f | %6.3f %s\n", cases[i].baud,
                    cases[i].registers, hidden.min, hidden.median, ideal / hidden.median, withMonitor.min,
                    withMonitor.median, ideal / withMonitor.median, cost, Verdict(cost <= MonitorCostTarget));
    }
    return 0;
}
