// The traffic monitor: its rows, the decimal conversion, the display's stop and start, the
// statistics, the log switch, and where the window goes.
#include "tests/support/WindowTestSupport.h"

#include "modbusmaster/traffic/LogStatusText.h"
#include "modbusmaster/traffic/SelectedBytesValue.h"
#include "modbusmaster/windows/TrafficGrid.h"
#include "platform/WindowTwips.h"
#include "platform/YieldWait.h"

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <vector>

namespace
{

// The longest any wait in this file lasts, in milliseconds.
constexpr int WaitMs = 10000;

// The pointer moving over a widget, without a button down.
void MoveMouse(QWidget *widget, QPoint position)
{
    // Sent straight to the widget, so its handler has run when the call returns; the global
    // position is the local one mapped to the screen.
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// What a double click sends: a click, then a double-click press and its release.
void DoubleClick(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

QString RowText(int number)
{
    // A one-byte TX row whose first byte is the number modulo 256 in two upper-case hex digits
    // with a leading space, as request rows show it: RowText(258) gives " 02" in column 3, then
    // "03" and empty cells.
    return QStringLiteral("10:00:00\tG\tTX\t %1\t03\t\t")
        .arg(number % 256, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// --- Rows -----------------------------------------------------------------------------------------

// The rows queued since the last batch, added as one batch.
void AddRows(TrafficMonitorModel &model, const QStringList &rows)
{
    // Queued rows stay out of the grid until AddQueuedRows adds them in one batch.
    for (const QString &row : rows)
        model.QueueRow(row);
    model.AddQueuedRows();
}

TEST(TrafficMonitorModel, RowsAreNewestFirstWithOneColumnPerByte)
{
    TrafficMonitorModel model;
    // A cleared grid has one empty row, which stays below the frames.
    EXPECT_EQ(model.rowCount(), 1); // a cleared grid
    model.QueueRow("10:15:02\tG\tTX\t 01\t03\t00\t00\t00\t0A\tC5\tCD\t\t");
    model.QueueRow("10:15:02\tB\tRX\t01\t03\t02");
    EXPECT_EQ(model.rowCount(), 1); // queued, not shown yet
    // The batch goes in newest first: the B row, queued last, becomes row 0, the TX row row 1 and
    // the empty row row 2.
    model.AddQueuedRows();
    EXPECT_EQ(model.rowCount(), 3);
    // 256 columns: time, mark, direction and 253 byte cells.
    EXPECT_EQ(model.columnCount(), 256);
    EXPECT_EQ(model.Text(0, 1), "B");
    EXPECT_EQ(model.Text(0, 5), "02");
    EXPECT_EQ(model.Text(1, 0), "10:15:02");
    EXPECT_EQ(model.Text(1, 2), "TX");
    EXPECT_EQ(model.Text(1, 3), " 01");
    EXPECT_EQ(model.Text(1, 10), "CD");
    // Trailing tabs leave empty cells.
    EXPECT_EQ(model.Text(1, 11), "");
    EXPECT_EQ(model.Text(2, 0), "");
    // Byte cells are right-aligned and the time left-aligned.
    EXPECT_EQ(model.data(model.index(1, 3), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
}

// Whatever the batches, the grid keeps the newest 500 rows and never shows more, not even while a
// batch goes in.
TEST(TrafficMonitorModel, KeepsTheNewest500RowsHoweverTheyAreBatched)
{
    using Batches = std::vector<int>;
    // Each list is a sequence of batch sizes; the totals run from 501 to 1301 rows.
    for (const Batches &batches :
         {Batches{600}, Batches{1, 450, 100}, Batches{499, 2}, Batches{300, 300, 1, 700}}) {
        SCOPED_TRACE(::testing::PrintToString(batches));
        TrafficMonitorModel model;
        int most = 0;
        // Notes the row count after every insert or removal, so a batch that briefly held more
        // than 500 rows would show in most.
        const auto count = [&model, &most] { most = std::max(most, model.rowCount()); };
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, count);
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, count);
        int number = 0;
        for (const int size : batches) {
            QStringList rows;
            for (int row = 0; row < size; ++row)
                rows << RowText(++number);
            AddRows(model, rows);
        }
        EXPECT_EQ(model.rowCount(), 500);
        EXPECT_EQ(most, 500);
        // Row 0 holds the last row added and row 499 the one added 499 before it, so with {600}
        // rows 600 down to 101 remain.
        EXPECT_EQ(model.Text(0, 3), RowText(number).split('\t')[3]);
        EXPECT_EQ(model.Text(499, 3), RowText(number - 499).split('\t')[3]);
    }
}

// A frame longer than the grid is cut at its last column.
TEST(TrafficMonitorModel, BytesPastTheLastColumnAreCut)
{
    // Three fixed cells and 300 bytes make 303 cells for 256 columns.
    QStringList cells{"10:00:00", "G", "RX"};
    for (int byte = 1; byte <= 300; ++byte)
        cells << QString::number(byte % 256, 16).toUpper();
    TrafficMonitorModel model;
    AddRows(model, {cells.join('\t')});
    // Column 255 holds cells[255], byte 253; the bytes after it are dropped.
    EXPECT_EQ(model.Text(0, 255), cells[255]);
    EXPECT_EQ(model.Text(0, 256), "");
    EXPECT_EQ(model.columnCount(), 256);
}

TEST(TrafficMonitorModel, EmptiesTheFirstRowOrEverything)
{
    TrafficMonitorModel model;
    AddRows(model, {RowText(1), RowText(2)});
    // EmptyFirstRow blanks row 0 but keeps it, so the count stays 3.
    model.EmptyFirstRow();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.Text(0, 0), "");
    EXPECT_EQ(model.Text(1, 0), "10:00:00");
    // Clearing also drops the rows still queued.
    model.QueueRow(RowText(3));
    model.Clear();
    model.AddQueuedRows();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.Text(0, 0), "");
}

// --- Decimal conversion ---------------------------------------------------------------------------

struct ConversionCase {
    // Hex byte cells as the grid shows them, leading space included.
    QStringList cells;
    const char *unsignedText;
    const char *signedText;
};

class DecimalConversion : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(DecimalConversion, IsUnsignedAndSignAndMagnitude)
{
    const SelectedBytesValue value = ConvertSelectedBytes(GetParam().cells);
    EXPECT_EQ(value.unsignedText, GetParam().unsignedText);
    EXPECT_EQ(value.signedText, GetParam().signedText);
}

// Bytes join high byte first; the signed text reads the top bit as the sign and the rest as the
// magnitude, so 80 01 gives -1 and FF FF gives -32767. One, two or four bytes convert, with a
// leading space on non-negative values; three, five or no bytes give "0" without it. An empty cell
// counts as 0 and " 01" as 1.
INSTANTIATE_TEST_SUITE_P(
    TrafficMonitor, DecimalConversion,
    ::testing::Values(ConversionCase{{"01", "02"}, " 258", " 258"},
                      ConversionCase{{"FF", "FF"}, " 65535", "-32767"},
                      ConversionCase{{"80", "01"}, " 32769", "-1"}, ConversionCase{{"FF"}, " 255", " 255"},
                      ConversionCase{{" 01"}, " 1", " 1"}, ConversionCase{{""}, " 0", " 0"},
                      ConversionCase{{"00", "00", "01"}, "0", "0"},
                      ConversionCase{{"00", "00", "01", "00"}, " 256", " 256"},
                      ConversionCase{{"80", "00", "00", "01"}, " 2147483649", "-1"},
                      ConversionCase{{"FF", "FF", "FF", "FF"}, " 4294967295", "-2147483647"},
                      ConversionCase{{"01", "02", "03", "04", "05"}, "0", "0"},
                      ConversionCase{{}, "0", "0"}));

TEST(LogStatusText, NamesTheLogOrSaysItIsOff)
{
    // Off, the status leaves the path out.
    EXPECT_EQ(LogStatusText(false, "/opt/quorvex/logmodbus.txt"), "Log Data Disabled ");
    EXPECT_EQ(LogStatusText(true, "/opt/quorvex/logmodbus.txt"),
              "Log Data Enabled   Log File:/opt/quorvex/logmodbus.txt");
    // A 50-character path is shown whole.
    const QString fifty = "/" + QString(35, 'a') + "/logmodbus.txt";
    ASSERT_EQ(fifty.size(), 50);
    EXPECT_EQ(LogStatusText(true, fifty), "Log Data Enabled   Log File:" + fifty);
    const QString sixty = "/" + QString(45, 'b') + "/logmodbus.txt";
    ASSERT_EQ(sixty.size(), 60);
    // A 60-character path keeps its first 3 and last 48 characters with "..." between them, 54 in
    // all.
    EXPECT_EQ(LogStatusText(true, sixty),
              "Log Data Enabled   Log File:" + sixty.left(3) + "..." + sixty.right(48));
}

// --- The window -----------------------------------------------------------------------------------

class MonitorWindow : public ControlWindowsTest
{
protected:
    TrafficMonitorWindow &ShowMonitor()
    {
        // The monitor is loaded, then shown at the given placement in twips.
        ControlWindows::LoadMonitor();
        ControlWindows::DLG_Modbus_monitor(1500, 1200, 10500, 6000);
        return ControlWindows::Monitor();
    }

    template <class Child> Child &Find(const char *name)
    {
        auto *child = ControlWindows::Monitor().findChild<Child *>(QString::fromLatin1(name));
        // Reports a missing child by its name.
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }

    QLabel &Label(const char *name) { return Find<QLabel>(name); }
    QLabel &LabelWithText(const QString &text)
    {
        // Finds a label by its caption, for labels these tests do not look up by object name.
        for (QLabel *label : ControlWindows::Monitor().findChildren<QLabel *>())
            if (label->text() == text)
                return *label;
        ADD_FAILURE() << text.toStdString();
        // On a miss the failure is recorded and the hint label is returned, so the caller still
        // has a label to act on.
        return Label("Lbl_bit");
    }
    void Trigger(const char *action) { Find<QAction>(action).trigger(); }

    // The centre of a cell of the byte view, in its viewport.
    QPoint ByteCell(int row, int column)
    {
        QTableView &view = ControlWindows::Monitor().Grid().ByteView();
        // The cell's centre in viewport coordinates, where clicks and mouse moves are sent.
        return view.visualRect(view.model()->index(row, column)).center();
    }
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(ControlWindows::Monitor().Grid().ByteView().viewport(), button, modifiers,
                          ByteCell(row, column));
    }
    // The unsigned and signed texts for the current selection.
    QStringList Conversion() { return {Label("txt_unsigned").text(), Label("txt_signed").text()}; }
};

TEST_F(MonitorWindow, LoadsRunningWithTheLogOptionStored)
{
    // Stored before loading, so the monitor starts with logging on.
    SettingsStore::SaveSetting("Varbex", "ModbusMonitor", "opc", "1");
    TrafficMonitorWindow &monitor = ShowMonitor();
    EXPECT_EQ(monitor.windowTitle(), "Modbus Monitor");
    EXPECT_TRUE(declara().Opcion_Store_Serial);
    EXPECT_TRUE(Find<QAction>("MNU_SaveData").isChecked());
    EXPECT_TRUE(Label("Panel1").text().startsWith("Log Data Enabled   Log File:"));
    // A new monitor runs its display: Start is off and Stop on.
    EXPECT_FALSE(Find<QAction>("MNU_Start").isEnabled());
    EXPECT_TRUE(Find<QAction>("MNU_stop").isEnabled());
    EXPECT_FALSE(declara().Monitor_Detenido);
    EXPECT_EQ(Conversion(), QStringList({"0", "0"}));
}

TEST_F(MonitorWindow, StopStartAndClear)
{
    TrafficMonitorWindow &monitor = ShowMonitor();
    // AddTrafficRow only queues; the batch has not come in yet.
    for (int number = 1; number <= 3; ++number)
        declara().monitor->AddTrafficRow(RowText(number));
    // The stop shows at once the rows that wait for the next batch.
    EXPECT_EQ(monitor.Model().rowCount(), 1);
    Trigger("MNU_stop");
    // Three frames above the cleared grid's empty row.
    EXPECT_EQ(monitor.Model().rowCount(), 4);
    EXPECT_TRUE(declara().Monitor_Detenido);
    EXPECT_TRUE(Find<QAction>("MNU_Start").isEnabled());
    EXPECT_FALSE(Find<QAction>("MNU_stop").isEnabled());
    Click(1, 3);
    Click(1, 4, Qt::ShiftModifier);
    // Newest first, row 1 is RowText(2); selecting its first two bytes, 02 and 03, converts 0x0203
    // to 515.
    EXPECT_EQ(Conversion(), QStringList({" 515", " 515"}));

    // Start empties row 0, as it always has.
    Trigger("MNU_Start");
    EXPECT_FALSE(declara().Monitor_Detenido);
    EXPECT_EQ(Conversion(), QStringList({"0", "0"}));
    // Start blanks row 0, which held RowText(3), and adds nothing; selection is off while the
    // display runs.
    EXPECT_EQ(monitor.Model().rowCount(), 4);
    EXPECT_EQ(monitor.Model().Text(0, 0), "");
    EXPECT_EQ(monitor.Model().Text(1, 3), " 02");
    EXPECT_EQ(monitor.Grid().ByteView().selectionMode(), QAbstractItemView::NoSelection);

    Trigger("MNU_stop");
    Trigger("MNU_Clear");
    EXPECT_EQ(monitor.Model().rowCount(), 1);
    EXPECT_EQ(monitor.Model().Text(0, 3), "");
    // Clearing a stopped display leaves it stopped.
    EXPECT_TRUE(declara().Monitor_Detenido);
}

// The engine only queues its rows; the monitor's timer adds them, so the grid is laid out and
// painted once a batch and never on the engine's way. Clearing drops what waits.
TEST_F(MonitorWindow, RowsComeInBatchesWhileTheDisplayRuns)
{
    TrafficMonitorWindow &monitor = ShowMonitor();
    const auto shown = [&monitor](int rows) {
        // Waits for the monitor's timer to add the queued batch.
        return QTest::qWaitFor([&monitor, rows] { return monitor.Model().rowCount() == rows; }, WaitMs);
    };
    for (int number = 1; number <= 3; ++number)
        declara().monitor->AddTrafficRow(RowText(number));
    EXPECT_EQ(monitor.Model().rowCount(), 1);
    ASSERT_TRUE(shown(4));
    EXPECT_EQ(monitor.Model().Text(0, 3), " 03");
    EXPECT_EQ(monitor.Model().Text(2, 3), " 01");

    // Row 4 is still queued when Clear drops it, so only row 5 and the empty row appear.
    declara().monitor->AddTrafficRow(RowText(4));
    Trigger("MNU_Clear");
    declara().monitor->AddTrafficRow(RowText(5));
    ASSERT_TRUE(shown(2));
    EXPECT_EQ(monitor.Model().Text(0, 3), " 05");
    EXPECT_EQ(monitor.Model().Text(1, 3), "");
}

// The monitor's own cell painting, which keeps laid-out texts, paints what the standard delegate
// paints: in the running display and in the stopped one with a selection.
TEST_F(MonitorWindow, CellsLookAsTheStandardDelegatePaintsThem)
{
    TrafficMonitorWindow &monitor = ShowMonitor();
    declara().monitor->AddTrafficRow(RowText(1));
    declara().monitor->AddTrafficRow("10:00:01\tB\tRX\t01\t03\t14\tFF\t5A\t00\t7E\tC3\tA0\t12\t34\t56\t78");
    ASSERT_TRUE(QTest::qWaitFor([&monitor] { return !monitor.Model().HasQueuedRows(); }, WaitMs));
    const auto painted = [&monitor] {
        // Grabs both views' viewports as images.
        QList<QImage> views;
        for (QTableView *view : {&monitor.Grid().FixedView(), &monitor.Grid().ByteView()})
            views << view->viewport()->grab().toImage();
        return views;
    };
    // Paints the same views with standard delegates parented to the views, then puts the monitor's
    // own delegates back.
    const auto standard = [&monitor, &painted] {
        QList<QAbstractItemDelegate *> own;
        for (QTableView *view : {&monitor.Grid().FixedView(), &monitor.Grid().ByteView()}) {
            own << view->itemDelegate();
            view->setItemDelegate(new QStyledItemDelegate(view));
        }
        const QList<QImage> views = painted();
        monitor.Grid().FixedView().setItemDelegate(own[0]);
        monitor.Grid().ByteView().setItemDelegate(own[1]);
        return views;
    };

    // First the running display, then a stopped one with cells 4 to 7 of row 1 selected.
    EXPECT_TRUE(painted() == standard());
    Trigger("MNU_stop");
    Click(1, 4);
    Click(1, 7, Qt::ShiftModifier);
    EXPECT_TRUE(painted() == standard());
}

TEST_F(MonitorWindow, ConvertsOnlyWhileStoppedAndOnlyForTheLeftButton)
{
    ShowMonitor();
    // Bytes FF FF 00 00 01 00 in columns 3 to 8.
    declara().monitor->AddTrafficRow("10:00:00\tG\tRX\tFF\tFF\t00\t00\t01\t00");
    // Clicks convert nothing while the display runs.
    Click(0, 3);
    EXPECT_EQ(Conversion(), QStringList({"0", "0"}));
    Trigger("MNU_stop");
    Click(0, 3);
    Click(0, 4, Qt::ShiftModifier);
    EXPECT_EQ(Conversion(), QStringList({" 65535", "-32767"}));
    // Extending the selection to three bytes gives "0".
    Click(0, 5, Qt::ShiftModifier);
    EXPECT_EQ(Conversion(), QStringList({"0", "0"}));
    Click(0, 5);
    Click(0, 8, Qt::ShiftModifier);
    // Columns 5 to 8 hold 00 00 01 00, which gives 256, high byte first.
    EXPECT_EQ(Conversion(), QStringList({" 256", " 256"}));
    // A right click clears the conversion.
    Click(0, 3, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(Conversion(), QStringList({"0", "0"}));
}

TEST_F(MonitorWindow, HintNamesTheByteUnderThePointerWhileStopped)
{
    TrafficMonitorWindow &monitor = ShowMonitor();
    declara().monitor->AddTrafficRow(RowText(1));
    QWidget *bytes = monitor.Grid().ByteView().viewport();
    QLabel &hint = Label("Lbl_bit");
    MoveMouse(bytes, ByteCell(0, 4));
    // The hint stays hidden while the display runs.
    EXPECT_FALSE(hint.isVisible());

    Trigger("MNU_stop");
    MoveMouse(bytes, ByteCell(0, 4));
    EXPECT_TRUE(hint.isVisible());
    // The hint numbers the byte as its column minus 2: column 4 is byte 2, column 13 byte 11.
    EXPECT_EQ(hint.text(), "Bit  2");
    MoveMouse(bytes, ByteCell(1, 13));
    EXPECT_EQ(hint.text(), "Bit  11");
    // Below the last row there is no byte.
    MoveMouse(bytes, ByteCell(1, 3) + QPoint(0, 200));
    EXPECT_FALSE(hint.isVisible());
    MoveMouse(bytes, ByteCell(0, 3));
    EXPECT_TRUE(hint.isVisible());
    // Over the fixed columns the hint hides.
    MoveMouse(monitor.Grid().FixedView().viewport(), QPoint(5, 5));
    EXPECT_FALSE(hint.isVisible());
    MoveMouse(bytes, ByteCell(0, 3));
    ASSERT_TRUE(hint.isVisible());
    // Left over a byte, the hint hides by itself within WaitMs.
    EXPECT_TRUE(YieldWhile([&hint] { return hint.isVisible(); }, WaitMs));
}

// The hint belongs to the stopped display: starting or clearing the display takes it away.
TEST_F(MonitorWindow, HintGoesWithStartAndClear)
{
    TrafficMonitorWindow &monitor = ShowMonitor();
    declara().monitor->AddTrafficRow(RowText(1));
    QWidget *bytes = monitor.Grid().ByteView().viewport();
    QLabel &hint = Label("Lbl_bit");
    for (const char *action : {"MNU_Start", "MNU_Clear"}) {
        SCOPED_TRACE(action);
        Trigger("MNU_stop");
        MoveMouse(bytes, ByteCell(0, 4));
        ASSERT_TRUE(hint.isVisible());
        // Each action hides the hint; a new row is added for the next round, since Start blanks
        // row 0 and Clear empties the grid.
        Trigger(action);
        EXPECT_FALSE(hint.isVisible());
        declara().monitor->AddTrafficRow(RowText(2));
    }
}

// A grid whose byte columns have no width shows no hint rather than dividing by it.
TEST_F(MonitorWindow, HintSurvivesZeroWidthColumns)
{
    TrafficMonitorWindow &monitor = ShowMonitor();
    declara().monitor->AddTrafficRow(RowText(1));
    Trigger("MNU_stop");
    QTableView &bytes = monitor.Grid().ByteView();
    // Every byte column, 3 to 255, gets width 0, so the pointer lies over no byte.
    for (int column = 3; column < 256; ++column)
        bytes.setColumnWidth(column, 0);
    MoveMouse(bytes.viewport(), QPoint(10, 5));
    EXPECT_FALSE(Label("Lbl_bit").isVisible());
}

TEST_F(MonitorWindow, ShowsTheCountersAndClearsThemWhenAsked)
{
    ShowMonitor();
    // The fields in order: requests, replies, no response and CRC errors, as the labels show.
    declara().counters = TrafficCounters{7, 5, 2, 1};
    // The labels refresh on a timer, so the test yields until the first one changes.
    ASSERT_TRUE(YieldWhile([this] { return Label("txt_Transmitidos").text() != " 7"; }, WaitMs));
    EXPECT_EQ(Label("txt_recibidos").text(), " 5");
    EXPECT_EQ(Label("TXT_perdidos").text(), " 2");
    EXPECT_EQ(Label("txt_crc_errors").text(), " 1");

    // A double click on the requests label, answered No.
    DoubleClick(&LabelWithText("No. of requests:"));
    // The question is recorded and answered No, so the counters stay.
    EXPECT_EQ(messageBox.questions, QStringList({"Statistics: Do you want all the statistics cleared?"}));
    EXPECT_EQ(declara().counters.Transmitidos_puerto, 7);
    // A single click on the requests label asks nothing.
    QTest::mouseClick(&LabelWithText("No. of requests:"), Qt::LeftButton);
    EXPECT_EQ(messageBox.questions.size(), 1);
    // A double click on the no-response count asks once.
    DoubleClick(&Label("TXT_perdidos"));
    EXPECT_EQ(messageBox.questions.size(), 2);

    messageBox.answerYes = true;
    // The no-response count asks on a single click too; answered Yes, all four counters go to 0.
    QTest::mouseClick(&Label("TXT_perdidos"), Qt::LeftButton);
    EXPECT_EQ(messageBox.questions.size(), 3);
    const TrafficCounters &counters = declara().counters;
    EXPECT_EQ(QList<int>({counters.Transmitidos_puerto, counters.Recibidos_puerto, counters.Perdidos_puerto,
                          counters.Errores_CRC}),
              QList<int>({0, 0, 0, 0}));
    EXPECT_TRUE(YieldWhile([this] { return Label("txt_Transmitidos").text() != " 0"; }, WaitMs));
}

TEST_F(MonitorWindow, SaveDataSwitchesTheStoredLogOption)
{
    ShowMonitor();
    EXPECT_EQ(Label("Panel1").text(), "Log Data Disabled ");
    // Each trigger flips the option, its stored text and the status line.
    Trigger("MNU_SaveData");
    EXPECT_TRUE(declara().Opcion_Store_Serial);
    EXPECT_EQ(Stored("ModbusMonitor", "opc"), "1");
    EXPECT_TRUE(Label("Panel1").text().startsWith("Log Data Enabled   Log File:"));
    EXPECT_TRUE(Label("Panel1").text().endsWith("logmodbus.txt"));
    Trigger("MNU_SaveData");
    EXPECT_FALSE(declara().Opcion_Store_Serial);
    EXPECT_EQ(Stored("ModbusMonitor", "opc"), "0");
    EXPECT_EQ(Label("Panel1").text(), "Log Data Disabled ");
}

// --- Placement, closing and the tray ----------------------------------------------------------------

TEST_F(MonitorWindow, IsPlacedWhereAskedOrWhereItWasLast)
{
    TrafficMonitorWindow &monitor = ShowMonitor();
    EXPECT_TRUE(declara().Monitor_Abierto);
    EXPECT_TRUE(ControlWindows::FUN_Estado_ModbusMonitor());
    EXPECT_EQ(OuterGeometryTwips(monitor), QRect(1500, 1200, 10500, 6000));
    EXPECT_EQ(QRect(declara().Left_Modbus_Dialog, declara().Top_Modbus_Dialog, declara().Width_Modbus_Dialog,
                    declara().Height_Modbus_Dialog),
              QRect(1500, 1200, 10500, 6000));

    // Moving the window updates the stored placement to its outer geometry in twips.
    monitor.setGeometry(QRect(200, 150, 700, 500));
    EXPECT_EQ(QRect(declara().Left_Modbus_Dialog, declara().Top_Modbus_Dialog, declara().Width_Modbus_Dialog,
                    declara().Height_Modbus_Dialog),
              OuterGeometryTwips(monitor));
    const QRect saved = OuterGeometryTwips(monitor);

    // Any argument 0: the saved placement, for all four.
    ControlWindows::DLG_Modbus_monitor(3000, 0, 4500, 4500);
    EXPECT_EQ(OuterGeometryTwips(monitor), saved);

    // The grid lies below the statistics, fills the width and ends at the status bar.
    const QRect grid = monitor.Grid().geometry();
    const QRect statistics = Find<QGroupBox>("Statistics").geometry();
    EXPECT_EQ(grid.left(), statistics.left());
    EXPECT_GT(grid.top(), statistics.bottom());
    // The grid's last pixel row is the central widget's last.
    EXPECT_EQ(grid.bottom() + 1, monitor.centralWidget()->height());
    EXPECT_LT(grid.right(), monitor.centralWidget()->width());
}

TEST_F(MonitorWindow, ClosingUnloadsItAndKeepsThePlacement)
{
    TrafficMonitorWindow *first = &ShowMonitor();
    declara().monitor->AddTrafficRow(RowText(1));
    Trigger("MNU_stop");
    // 300 by 240 pixels are kept as 4500 by 3600 twips, 15 twips to a pixel here.
    first->move(300, 240);
    ControlWindows::Cierra_Modbus_Monitor();
    // Closing also resets the stopped flag.
    EXPECT_FALSE(declara().Monitor_Abierto);
    EXPECT_FALSE(declara().Monitor_Detenido);
    EXPECT_EQ(declara().Left_Modbus_Dialog, 4500);
    EXPECT_EQ(declara().Top_Modbus_Dialog, 3600);
    EXPECT_EQ(ControlWindows::ExistingMonitor(), nullptr);
    // Runs the deferred deletion of the closed window before the monitor is shown again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Shown again at the kept placement, with an empty grid and a running display.
    ControlWindows::DLG_Modbus_monitor(0, 0, 0, 0);
    TrafficMonitorWindow &second = ControlWindows::Monitor();
    EXPECT_EQ(OuterGeometryTwips(second).topLeft(), QPoint(4500, 3600));
    EXPECT_EQ(second.Model().rowCount(), 1);
    EXPECT_TRUE(Find<QAction>("MNU_stop").isEnabled());

    // Closing by its close box does the same; closing what is not open does nothing.
    second.close();
    EXPECT_FALSE(declara().Monitor_Abierto);
    ControlWindows::Cierra_Modbus_Monitor();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ControlWindows::ExistingMonitor(), nullptr);
    // Asking whether it is visible loads it again, hidden.
    EXPECT_FALSE(ControlWindows::FUN_Estado_ModbusMonitor());
    EXPECT_NE(ControlWindows::ExistingMonitor(), nullptr);
}

TEST_F(MonitorWindow, HidesWhenMinimisedInTrayMode)
{
    TrafficMonitorWindow &monitor = ShowMonitor();
    monitor.showMinimized();
    // Minimised outside tray mode, the monitor still counts as shown.
    EXPECT_TRUE(ControlWindows::FUN_Estado_ModbusMonitor());

    ControlWindows::Minimize_to_tray();
    EXPECT_TRUE(declara().Minimizado_Tray);
    // Tray mode hides a monitor that is already minimised at once; leaving tray mode shows it
    // again.
    EXPECT_FALSE(ControlWindows::FUN_Estado_ModbusMonitor());
    ControlWindows::Quita_Minimize_to_tray();
    EXPECT_TRUE(ControlWindows::FUN_Estado_ModbusMonitor());

    ControlWindows::Minimize_to_tray();
    // Visible_ModbusMonitor also restores it from minimised.
    ControlWindows::Visible_ModbusMonitor();
    EXPECT_TRUE(ControlWindows::FUN_Estado_ModbusMonitor());
    EXPECT_FALSE(monitor.isMinimized());
    // Minimising in tray mode hides it.
    monitor.showMinimized();
    // The hiding follows the minimise through events, hence the wait.
    EXPECT_TRUE(YieldWhile([] { return ControlWindows::FUN_Estado_ModbusMonitor(); }, WaitMs));

    ControlWindows::Quita_Minimize_to_tray();
    // Esconde_ModbusMonitor hides it for the tray even outside tray mode; Visible_ModbusMonitor
    // undoes both the hiding and the minimise.
    ControlWindows::Esconde_ModbusMonitor();
    EXPECT_FALSE(ControlWindows::FUN_Estado_ModbusMonitor());
    EXPECT_TRUE(monitor.IsHiddenForTray());
    ControlWindows::Visible_ModbusMonitor();
    EXPECT_TRUE(ControlWindows::FUN_Estado_ModbusMonitor());
    EXPECT_FALSE(monitor.IsHiddenForTray());
    EXPECT_FALSE(monitor.isMinimized());
}

} // namespace
