// What a row costs the traffic monitor: rows as the engine sends them (a request of 8 bytes, then
// a reply of 25 or 255 bytes) go into the shown monitor, which keeps the newest 500, with the
// event loop run after each row as it is between two frames (so each row is painted), and the
// memory that the 500 kept rows hold. Set against a grid of one item object per cell
// (QTableWidget, 256 columns) doing the same. Memory figures mean something only in a build
// without sanitizers, whose quarantine keeps freed memory resident.
#include "BenchApplication.h"
#include "modbusmaster/ControlWindows.h"
#include "modbusmaster/Declara.h"
#include "modbusmaster/TrafficMonitorWindow.h"
#include "modbusmaster/TrafficTexts.h"
#include "modbusmaster/WindowTwips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableWidget>
#include <cstdio>
#include <unistd.h>

namespace
{

constexpr int Rows = 4000;
constexpr int KeptRows = 500;
constexpr int Columns = 256;

QString ReplyRow(int bytes)
{
    QByteArray reply(bytes, '\x5A');
    reply[0] = 1;
    reply[1] = 3;
    return CompleteReplyTexts(QTime(10, 15, 2), reply, true).monitorRow;
}

QString RequestRow()
{
    return RequestTexts(QTime(10, 15, 2), QByteArray::fromHex("010300000009 85CC")).monitorRow;
}

double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Cost {
    double microsecondsPerRow;
    double megabytes;
};

template <class AddRow> Cost RowCost(AddRow addRow, const QString &reply)
{
    const QString request = RequestRow();
    const double before = ResidentMegabytes();
    QElapsedTimer clock;
    clock.start();
    for (int row = 0; row < Rows; ++row) {
        addRow(row % 2 == 0 ? request : reply);
        QCoreApplication::processEvents();
    }
    return {1000.0 * static_cast<double>(clock.elapsed()) / Rows, ResidentMegabytes() - before};
}

Cost MonitorCost(const QString &reply)
{
    ControlWindows::LoadMonitor();
    ControlWindows::DLG_Modbus_monitor(1500, 1200, 9000, 6000);
    TrafficMonitorWindow &monitor = ControlWindows::Monitor();
    const Cost cost = RowCost([&monitor](const QString &row) { monitor.AddTrafficRow(row); }, reply);
    if (monitor.Model().rowCount() != KeptRows)
        std::printf("monitor kept %d rows\n", monitor.Model().rowCount());
    ControlWindows::Cierra_Modbus_Monitor();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return cost;
}

Cost ItemGridCost(const QString &reply)
{
    // The monitor's window size, column widths and row height, so that both paint as many cells.
    QTableWidget grid(0, Columns);
    grid.resize(600, 400);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(TwipsToPixels(240));
    const int fixedWidths[] = {1100, 350, 400};
    for (int column = 0; column < Columns; ++column)
        grid.setColumnWidth(column, TwipsToPixels(column < 3 ? fixedWidths[column] : 340));
    grid.show();
    const auto addRow = [&grid](const QString &row) {
        grid.insertRow(0);
        const QStringList cells = row.split(QLatin1Char('\t'));
        for (int column = 0; column < cells.size() && column < Columns; ++column)
            grid.setItem(0, column, new QTableWidgetItem(cells[column]));
        if (grid.rowCount() > KeptRows)
            grid.removeRow(grid.rowCount() - 1);
    };
    return RowCost(addRow, reply);
}

} // namespace

int main(int argc, char **argv)
{
    const BenchApplication bench(argc, argv);

    std::printf("Traffic monitor, %d rows (requests of 8 bytes and replies), event loop after each row\n",
                Rows);
    std::printf("%12s %15s %13s %7s %11s %9s %7s\n", "reply bytes", "monitor us/row", "items us/row", "ratio",
                "monitor MB", "items MB", "ratio");
    for (const int bytes : {25, 255}) {
        const QString reply = ReplyRow(bytes);
        const Cost monitor = MonitorCost(reply);
        const Cost items = ItemGridCost(reply);
        std::printf("%12d %15.1f %13.1f %7.3f %11.1f %9.1f %7.3f\n", bytes, monitor.microsecondsPerRow,
                    items.microsecondsPerRow, monitor.microsecondsPerRow / items.microsecondsPerRow,
                    monitor.megabytes, items.megabytes, monitor.megabytes / items.megabytes);
    }
    return 0;
}
