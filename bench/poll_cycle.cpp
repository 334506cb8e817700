// How close the control's poll cycle comes to what the serial line allows: the peer paces its
// replies at 9600 and 115200 baud, the control polls one block of 10 or 125 registers with a
// Delay of 50 ms, and the mean time between requests is set against the ideal (Delay plus the
// line time of request and reply) and against a libmodbus master doing the same work.
#include "BenchApplication.h"
#include "ModbusPeer.h"
#include "modbusmaster/Declara.h"
#include "modbusmaster/Varbex.h"
#include "platform/SettingsStore.h"
#include "platform/YieldWait.h"

#include <QDir>
#include <chrono>
#include <cstdio>
#include <modbus.h>
#include <thread>
#include <vector>

namespace
{

constexpr int DelayMs = 50;
constexpr int Requests = 30;
constexpr int BitsPerByte = 10;
constexpr int RequestBytes = 8;

struct Case {
    int baud;
    int registers;
};

double LineMs(int bytes, int baud)
{
    return 1000.0 * bytes * BitsPerByte / baud;
}

double IdealCycleMs(const Case &c)
{
    return DelayMs + LineMs(RequestBytes, c.baud) + LineMs(2 * c.registers + 5, c.baud);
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

void SaveVarbexSetting(const QString &section, const QString &key, const QString &value)
{
    SettingsStore::SaveSetting(QStringLiteral("Varbex"), section, key, value);
}

double ControlCycleMs(const Case &c, const QDir &settings)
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
    varbex.Activa_comunicacion();
    varbex.PRO_online();
    YieldWhile([&] { return varbex.FUN_Recibidos_puerto() < Requests; }, 120000);
    varbex.Desactiva_comunicacion();
    varbex.FUN_Cierra_Puerto();
    varbex.PRO_offline();
    if (declara().counters.Perdidos_puerto + declara().counters.Errores_CRC > 0)
        std::printf("  (control: %d lost, %d bad replies)\n", declara().counters.Perdidos_puerto,
                    declara().counters.Errores_CRC);
    return MeanCycleMs(peer);
}

double LibmodbusCycleMs(const Case &c)
{
    ModbusPeer peer(1, 200);
    peer.SetBaudRate(c.baud);
    modbus_t *master = modbus_new_rtu(peer.MasterDevice().c_str(), c.baud, 'N', 8, 1);
    if (!master)
        return 0;
    modbus_set_slave(master, 1);
    modbus_set_response_timeout(master, 2, 0);
    if (modbus_connect(master) != 0) {
        modbus_free(master);
        return 0;
    }
    std::vector<std::uint16_t> registers(static_cast<std::size_t>(c.registers));
    int failures = 0;
    for (int i = 0; i < Requests; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(DelayMs));
        if (modbus_read_registers(master, 0, c.registers, registers.data()) != c.registers)
            ++failures;
    }
    modbus_close(master);
    modbus_free(master);
    if (failures > 0)
        std::printf("  (libmodbus: %d failed reads)\n", failures);
    return MeanCycleMs(peer);
}

} // namespace

int main(int argc, char **argv)
{
    const BenchApplication bench(argc, argv);
    const QDir settings(bench.SettingsPath());

    std::printf(
        "Poll cycle, Delay %d ms, %d requests per run; ideal = Delay + line time of request and reply\n"
        "(the peer paces only its replies, so a request's own line time is not spent on the pty)\n",
        DelayMs, Requests);
    std::printf("%8s %10s %12s %10s %8s %14s %8s\n", "baud", "registers", "control ms", "ideal ms", "ratio",
                "libmodbus ms", "ratio");
    for (const Case c : {Case{9600, 10}, Case{9600, 125}, Case{115200, 10}, Case{115200, 125}}) {
        const double ideal = IdealCycleMs(c);
        const double control = ControlCycleMs(c, settings);
        const double libmodbus = LibmodbusCycleMs(c);
        std::printf("%8d %10d %12.2f %10.2f %8.3f %14.2f %8.3f\n", c.baud, c.registers, control, ideal,
                    control / ideal, libmodbus, libmodbus / ideal);
    }
    return 0;
}
