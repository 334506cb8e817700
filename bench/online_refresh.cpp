// One tick of the online refresh: a 500-row block of every kind of cell, all of the active poll
// group but its description column, refreshed in a shown settings grid. Three kinds of tick are measured:
// steady values (plain numbers are not written), every value changed since the last tick, and lost
// communication. Each prints the minimum and median time of the refresh, then of the refresh with
// the repaint that follows it, and those against the 400 ms period of the online timer. The verdict
// holds the tick with every value changed, its repaint included, to at most 1 % of the period: at
// its minimum, the figure that other work on the machine disturbs least, as the median shows.
#include "BenchApplication.h"
#include "Spread.h"
#include "mainwindow/grids/SettingsGridOnFlexGrid.h"
#include "platform/FlexGrid.h"
#include "values/grid/OnlineRefresh.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <iterator>
#include <vector>

namespace
{

constexpr int Rows = 500;
constexpr int Rounds = 40;
constexpr int RowHeightTwips = 285;
constexpr double PeriodMs = 400;
constexpr double GoalPercent = 1;
constexpr int FirstRegister = 40001;
constexpr int RegistersPerRow = 10;

// The control's store: every register by copy.
class Store : public RegisterSource
{
public:
    std::int32_t Valor_analoga(std::int32_t, std::int32_t direc) const override
    {
        const std::size_t index = static_cast<std::size_t>(direc - FirstRegister);
        return index < values.size() ? values[index] : 0;
    }
    // Every register a new value, each tick another one.
    void Change(int tick)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<std::int32_t>((i * 37 + static_cast<std::size_t>(tick) * 11) % 65536);
    }
    std::vector<std::int32_t> values = std::vector<std::int32_t>(Rows * RegistersPerRow, 0x4142);
};

struct Column {
    const char *title;
    int registerOffset; // within the row's registers; -1 for none
    const char *suffix;
    const char *format;
    bool list;
    bool ascii;
    const char *bitsNegative;
};

// A description, a plain number, a signed one, a time, a list, both byte halves (one a list), and a
// text of four registers.
constexpr Column Columns[] = {
    {"Name", -1, "", "", false, false, ""},   {"Value", 0, "", "", false, false, ""},
    {"Offset", 1, "", "", false, false, "8"}, {"Delay", 2, "", "TIME", false, false, ""},
    {"Mode", 3, "", "", true, false, ""},     {"High", 4, "/HI", "", false, false, ""},
    {"Low", 4, "/LO", "", true, false, ""},   {"Tag", 5, "", "", false, true, ""},
};
constexpr int ColumnCount = static_cast<int>(std::size(Columns));

void MakeBlock(Declara_Quorvex &quorvex)
{
    // One polling block of the active group holds every register, as the control polls them.
    quorvex.HoldingBlockCount = 1;
    quorvex.HoldingBlocks.Redim(1);
    quorvex.HoldingBlocks(1) = {FirstRegister, FirstRegister + Rows * RegistersPerRow - 1,
                                QStringLiteral("ALWAYS")};
    quorvex.Model.Fields.Redim(1);
    FieldRec &block = quorvex.Model.Fields(1);
    block.Rows = Rows;
    block.Cols = ColumnCount;
    block.Cells.Redim(Rows, ColumnCount);
    for (int k = 1; k <= ColumnCount; ++k) {
        const Column &column = Columns[k - 1];
        CellRec header = block.Cells(0, k);
        header.Text = QLatin1String(column.title);
        header.ModbusRequest = QLatin1String(column.registerOffset < 0 ? "NONE" : "ALWAYS");
        header.BitsNegativeFormat = QLatin1String(column.bitsNegative);
        for (int r = 1; r <= Rows; ++r) {
            CellRec cell = block.Cells(r, k);
            const int first = FirstRegister + (r - 1) * RegistersPerRow + column.registerOffset;
            cell.Address = column.registerOffset < 0 ? QStringLiteral("Parameter %1").arg(r)
                                                     : QString::number(first) + QLatin1String(column.suffix);
            cell.Format = QLatin1String(column.format);
            cell.IsAscii = column.ascii;
            cell.EndAddress = column.ascii ? QString::number(first + 3) : QString();
            cell.IsList = column.list;
            if (column.list) {
                cell.Items.Redim(3);
                cell.Items(1) = {0, QStringLiteral("Off")};
                cell.Items(2) = {1, QStringLiteral("On")};
                cell.Items(3) = {2, QStringLiteral("Auto")};
            }
        }
    }
}

void MakeGrid(FlexGrid &grid, const Declara_Quorvex &quorvex)
{
    const FieldRec &block = quorvex.Model.Fields(1);
    grid.resize(1000, 700);
    grid.setCols(block.Cols);
    grid.setRows(block.Rows + 1);
    grid.setFixedRows(1);
    for (int c = 0; c < block.Cols; ++c) {
        grid.setTextMatrix(0, c, block.Cells(0, c + 1).Text);
        grid.setColWidth(c, 1200);
    }
    for (int r = 1; r <= block.Rows; ++r)
        grid.setTextMatrix(r, 0, block.Cells(r, 1).Text);
    for (int i = 0; i < grid.Rows(); ++i)
        grid.setRowHeight(i, RowHeightTwips);
    grid.show();
    QCoreApplication::processEvents();
}

double Milliseconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

struct TickTimes {
    std::vector<double> refresh;
    std::vector<double> withRepaint;
};

template <typename BeforeTick> TickTimes Ticks(OnlineRefresh &refresh, BeforeTick beforeTick)
{
    TickTimes times;
    for (int tick = -3; tick < Rounds; ++tick) { // three ticks to settle, not counted
        beforeTick(tick);
        QElapsedTimer timer;
        timer.start();
        refresh.PRO_Refresh_Online_Values(1);
        const double refreshMs = Milliseconds(timer);
        QCoreApplication::processEvents();
        if (tick >= 0) {
            times.refresh.push_back(refreshMs);
            times.withRepaint.push_back(Milliseconds(timer));
        }
    }
    return times;
}

double Percent(double ms)
{
    return 100 * ms / PeriodMs;
}

// The tick with its repaint.
Spread Print(const char *what, const TickTimes &times)
{
    const Spread refresh = SpreadOf(times.refresh);
    const Spread withRepaint = SpreadOf(times.withRepaint);
    std::printf("%s: refresh min %.2f ms, median %.2f ms; with its repaint min %.2f ms, median %.2f ms, "
                "%.2f %% of the %.0f ms period at the minimum, %.2f %% at the median\n",
                what, refresh.min, refresh.median, withRepaint.min, withRepaint.median,
                Percent(withRepaint.min), PeriodMs, Percent(withRepaint.median));
    return withRepaint;
}

} // namespace

int main(int argc, char **argv)
{
    BenchApplication application(argc, argv);
    Declara_Quorvex quorvex;
    MakeBlock(quorvex);
    FlexGrid grid;
    MakeGrid(grid, quorvex);
    const FlexGrid configuration;
    SettingsGridOnFlexGrid view(grid, configuration, quorvex);
    Store store;
    bool lost = false;
    const QString active = QStringLiteral("ALWAYS");
    OnlineRefresh refresh(
        quorvex, view, store, [&lost] { return lost; }, active, RowHeightTwips, [] {});

    std::printf("online_refresh: %d rows x %d columns, %d ticks each\n", Rows, ColumnCount, Rounds);
    Print("steady values", Ticks(refresh, [](int) {}));
    const Spread changed =
        Print("every value changed", Ticks(refresh, [&store](int tick) { store.Change(tick); }));
    lost = true;
    Print("lost communication", Ticks(refresh, [](int) {}));
    std::printf(
        "verdict: every value changed, %.2f %% of the period with its repaint (goal: at most %.0f %%): %s\n",
        Percent(changed.min), GoalPercent, Percent(changed.min) <= GoalPercent ? "MET" : "MISSED");
    return 0;
}
