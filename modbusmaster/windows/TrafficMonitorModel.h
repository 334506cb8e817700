#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <deque>
#include <vector>

// The rows of the traffic monitor's grid, newest first: the fixed columns time, "G"/"B" and
// "TX"/"RX", then one column per byte of the frame. A row arrives as text with TAB between its
// columns. Bytes past the last column are cut, and past MaxRows rows the oldest row goes, so the
// grid stays small however fast frames come. Rows wait in a queue until AddQueuedRows adds them
// all at once: the views then lay out and paint once for the batch, not once for every frame.
class TrafficMonitorModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 256;
    static constexpr int FixedColumns = 3;
    static constexpr int MaxRows = 500;

    // Starts as a cleared grid: one empty row.
    explicit TrafficMonitorModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString Text(int row, int column) const;

    // The row becomes row 0 at the next AddQueuedRows. Only the newest MaxRows rows wait.
    void QueueRow(const QString &row);
    bool HasQueuedRows() const { return !queued_.empty(); }
    // The queued rows, the last queued as row 0; the grid never holds more than MaxRows rows.
    void AddQueuedRows();
    // Every cell of row 0 emptied, the row kept.
    void EmptyFirstRow();
    // One empty row left, and no row queued.
    void Clear();

private:
    // A row as it came, cut after its last column and its last non-empty cell, with where each
    // cell starts: two blocks of memory however many bytes the frame has.
    struct Row {
        QString text;
        std::vector<int> cellStarts;
    };
    static Row RowOf(const QString &text);

    std::deque<Row> rows_;
    std::deque<QString> queued_;
};
