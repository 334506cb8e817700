// What a row costs the traffic monitor: rows as the engine sends them (a request of 8 bytes, then
// a reply of 25 or 255 bytes) go into the shown monitor, which keeps the newest 500, with the
// event loop run after each row as it is between two frames, and the memory that the kept rows
// hold. The monitor takes its queued rows every 100 ms; here it takes them as often as at 115200
// baud with a Delay of 50 ms. Set against a grid of one item object per cell (QTableWidget) of the
// monitor grid's size, column widths and row height, which shows each row as it comes. Each
// figure comes from a process of its own, so that neither grid runs on memory the other freed;
// the two take turns, round after round, and min and median are printed. Memory figures mean
// something only in a build without sanitizers, whose quarantine keeps freed memory resident.
#include "BenchApplication.h"
#include "Spread.h"
#include "modbusmaster/traffic/TrafficTexts.h"
#include "modbusmaster/windows/ControlWindows.h"
#include "modbusmaster/windows/TrafficGrid.h"
#include "modbusmaster/windows/TrafficMonitorWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int Rows = 2000;
constexpr int KeptRows = 500;
constexpr int Columns = 256;
constexpr int FixedColumns = 3;
constexpr int Rounds = 5;
constexpr int ReplySizes[] = {25, 255};

// Rows between two of the monitor's batches: a 100 ms batch at 115200 baud, Delay 50 ms, a
// request and a reply per cycle.
int RowsPerBatch(int replyBytes)
{
    constexpr double BatchMs = 100;
    constexpr double DelayMs = 50;
    const double cycleMs = DelayMs + 1000.0 * (8 + replyBytes) * 10 / 115200;
    return std::max(1, static_cast<int>(std::lround(BatchMs / (cycleMs / 2))));
}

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
    double microsecondsPerRow = 0;
    double megabytes = 0;
};

// `afterRow` runs after each row is added, before the event loop.
template <class AddRow, class AfterRow> Cost RowCost(AddRow addRow, AfterRow afterRow, int replyBytes)
{
    const QString request = RequestRow();
    const QString reply = ReplyRow(replyBytes);
    const double before = ResidentMegabytes();
    QElapsedTimer clock;
    clock.start();
    for (int row = 0; row < Rows; ++row) {
        addRow(row % 2 == 0 ? request : reply);
        afterRow(row);
        QCoreApplication::processEvents();
    }
    return {1000.0 * static_cast<double>(clock.elapsed()) / Rows, ResidentMegabytes() - before};
}

// The monitor grid's geometry, which the item grid copies.
struct GridShape {
    QSize size;
    int rowHeight = 0;
    int columnWidths[FixedColumns + 1] = {}; // the fixed columns, then every byte column

    QStringList Arguments() const
    {
        QStringList arguments{QString::number(size.width()), QString::number(size.height()),
                              QString::number(rowHeight)};
        for (const int width : columnWidths)
            arguments << QString::number(width);
        return arguments;
    }
    static GridShape FromArguments(const QStringList &arguments)
    {
        GridShape shape;
        shape.size = QSize(arguments.value(0).toInt(), arguments.value(1).toInt());
        shape.rowHeight = arguments.value(2).toInt();
        for (int i = 0; i <= FixedColumns; ++i)
            shape.columnWidths[i] = arguments.value(3 + i).toInt();
        return shape;
    }
};

TrafficMonitorWindow &ShownMonitor()
{
    ControlWindows::LoadMonitor();
    ControlWindows::DLG_Modbus_monitor(1500, 1200, 9000, 6000);
    QCoreApplication::processEvents();
    return ControlWindows::Monitor();
}

GridShape MonitorGridShape()
{
    TrafficGrid &grid = ShownMonitor().Grid();
    GridShape shape;
    shape.size = grid.size();
    shape.rowHeight = grid.ByteView().verticalHeader()->defaultSectionSize();
    for (int column = 0; column < FixedColumns; ++column)
        shape.columnWidths[column] = grid.FixedView().columnWidth(column);
    shape.columnWidths[FixedColumns] = grid.ByteView().columnWidth(FixedColumns);
    ControlWindows::Cierra_Modbus_Monitor();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shape;
}

Cost MonitorCost(int replyBytes)
{
    TrafficMonitorWindow &monitor = ShownMonitor();
    const int rowsPerBatch = RowsPerBatch(replyBytes);
    const Cost cost = RowCost([&monitor](const QString &row) { monitor.AddTrafficRow(row); },
                              [&monitor, rowsPerBatch](int row) {
                                  if ((row + 1) % rowsPerBatch == 0)
                                      monitor.Model().AddQueuedRows();
                              },
                              replyBytes);
    if (monitor.Model().rowCount() != KeptRows)
        std::fprintf(stderr, "monitor kept %d rows\n", monitor.Model().rowCount());
    return cost;
}

Cost ItemGridCost(int replyBytes, const GridShape &shape)
{
    QTableWidget grid(0, Columns);
    grid.resize(shape.size);
    grid.setFrameShape(QFrame::NoFrame);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(shape.rowHeight);
    for (int column = 0; column < Columns; ++column)
        grid.setColumnWidth(column, shape.columnWidths[std::min(column, FixedColumns)]);
    grid.show();
    const auto addRow = [&grid](const QString &row) {
        grid.insertRow(0);
        const QStringList cells = row.split(QLatin1Char('\t'));
        for (int column = 0; column < cells.size() && column < Columns; ++column)
            grid.setItem(0, column, new QTableWidgetItem(cells[column]));
        if (grid.rowCount() > KeptRows)
            grid.removeRow(grid.rowCount() - 1);
    };
    return RowCost(
        addRow, [](int) {}, replyBytes);
}

// One figure in a process of its own: "<us per row> <MB>" on the standard output.
int MeasureInThisProcess(const QStringList &arguments)
{
    const int replyBytes = arguments.value(1).toInt();
    const Cost cost = arguments.value(0) == QLatin1String("monitor")
                          ? MonitorCost(replyBytes)
                          : ItemGridCost(replyBytes, GridShape::FromArguments(arguments.mid(2)));
    std::printf("%.3f %.3f\n", cost.microsecondsPerRow, cost.megabytes);
    return 0;
}

Cost MeasureInChild(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    if (child.exitCode() != 0 || figures.size() != 2) {
        std::fprintf(stderr, "bench child %s failed\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return {};
    }
    return {figures[0].toDouble(), figures[1].toDouble()};
}

} // namespace

int main(int argc, char **argv)
{
    const BenchApplication bench(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty())
        return MeasureInThisProcess(arguments);

    const GridShape shape = MonitorGridShape();
    std::printf("Traffic monitor, %d rows (requests of 8 bytes and replies), event loop after each row, "
                "grids of %d x %d pixels,\n%d rounds of a process per figure, the two grids in turn\n",
                Rows, shape.size.width(), shape.size.height(), Rounds);
    struct Figures {
        std::vector<double> monitorTime, itemsTime, monitorMemory, itemsMemory;
    };
    std::vector<Figures> figures(std::size(ReplySizes));
    for (int round = 0; round < Rounds; ++round) {
        for (std::size_t i = 0; i < std::size(ReplySizes); ++i) {
            const QString bytes = QString::number(ReplySizes[i]);
            const auto monitor = [&] {
                const Cost cost = MeasureInChild({QStringLiteral("monitor"), bytes});
                figures[i].monitorTime.push_back(cost.microsecondsPerRow);
                figures[i].monitorMemory.push_back(cost.megabytes);
            };
            const auto items = [&] {
                const Cost cost =
                    MeasureInChild(QStringList{QStringLiteral("items"), bytes} + shape.Arguments());
                figures[i].itemsTime.push_back(cost.microsecondsPerRow);
                figures[i].itemsMemory.push_back(cost.megabytes);
            };
            // Each grid goes first in every other round.
            if (round % 2 == 0) {
                monitor();
                items();
            } else {
                items();
                monitor();
            }
        }
        std::printf("  round %d of %d done\n", round + 1, Rounds);
    }

    std::printf("%5s %5s | %25s %25s %6s | %19s %19s %6s\n", "reply", "batch", "monitor us/row min / med.",
                "items us/row min / med.", "ratio", "monitor MB min/med.", "items MB min/med.", "ratio");
    for (std::size_t i = 0; i < std::size(ReplySizes); ++i) {
        const Spread monitorTime = SpreadOf(figures[i].monitorTime);
        const Spread itemsTime = SpreadOf(figures[i].itemsTime);
        const Spread monitorMemory = SpreadOf(figures[i].monitorMemory);
        const Spread itemsMemory = SpreadOf(figures[i].itemsMemory);
        std::printf("%5d %5d | %12.1f / %10.1f %12.1f / %10.1f %6.3f | %8.1f / %8.1f %8.1f / %8.1f %6.3f\n",
                    ReplySizes[i], RowsPerBatch(ReplySizes[i]), monitorTime.min, monitorTime.median,
                    itemsTime.min, itemsTime.median, monitorTime.median / itemsTime.median, monitorMemory.min,
                    monitorMemory.median, itemsMemory.min, itemsMemory.median,
                    monitorMemory.median / itemsMemory.median);
    }
    return 0;
}
