/*
 * Keeps the traffic rows newest first in a deque of compact rows. Each row is its tab-joined text
 * plus the offset where every cell starts. QueueRow holds at most MaxRows waiting texts.
 * AddQueuedRows drops the oldest rows before inserting the batch, so the total never passes
 * MaxRows. Text slices one cell out of a row for display. Clear and EmptyFirstRow keep the single
 * row the constructor creates.
 */
#include "modbusmaster/windows/TrafficMonitorModel.h"

#include <algorithm>

// Cells past the last column are cut, and so are empty cells at the end.
TrafficMonitorModel::Row TrafficMonitorModel::RowOf(const QString &text)
{
    Row row;
    qsizetype start = 0;
    qsizetype end = text.size();
    for (;;) {
        // For "a\tb\t" this records starts 0, 2 and 4.
        row.cellStarts.push_back(static_cast<int>(start));
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        if (tab < 0)
            break;
        // Once ColumnCount cells are known, the text is cut at the next tab, dropping every later
        // byte.
        if (row.cellStarts.size() == ColumnCount) {
            end = tab;
            break;
        }
        start = tab + 1;
    }
    row.text = text.left(end);
    // With "a\tb\t", start 4 equals the length 4, so it and the last tab go, leaving "a\tb" with
    // starts 0 and 2. An empty text leaves no cells at all.
    while (!row.cellStarts.empty() && row.cellStarts.back() == row.text.size()) {
        row.cellStarts.pop_back();
        row.text.chop(1); // the TAB before the empty cell, if any
    }
    // Spare capacity is dropped, since up to MaxRows rows stay in memory.
    row.text.squeeze();
    row.cellStarts.shrink_to_fit();
    return row;
}

// The constructor starts with one empty Row.
TrafficMonitorModel::TrafficMonitorModel(QObject *parent) : QAbstractTableModel(parent), rows_(1) {}

int TrafficMonitorModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TrafficMonitorModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TrafficMonitorModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment horizontal = index.column() >= FixedColumns ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    return {};
}

QString TrafficMonitorModel::Text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0)
        return {};
    const Row &cells = rows_[static_cast<std::size_t>(row)];
    // Cells trimmed off the end, or never present, read as empty.
    if (column >= static_cast<int>(cells.cellStarts.size()))
        return {};
    const int start = cells.cellStarts[static_cast<std::size_t>(column)];
    // A cell ends just before the tab that precedes the next start. For "a\tbc", column 0 ends at
    // 1 and gives "a", and column 1 runs to 4 and gives "bc".
    const qsizetype end = column + 1 < static_cast<int>(cells.cellStarts.size())
                              ? cells.cellStarts[static_cast<std::size_t>(column) + 1] - 1
                              : cells.text.size();
    return cells.text.mid(start, end - start);
}

void TrafficMonitorModel::QueueRow(const QString &row)
{
    // A full queue drops its oldest text before taking the new one.
    if (queued_.size() == MaxRows)
        queued_.pop_front();
    queued_.push_back(row);
}

// The oldest rows go first, so that the grid holds no more than MaxRows rows at any time.
void TrafficMonitorModel::AddQueuedRows()
{
    if (queued_.empty())
        return;
    const int added = static_cast<int>(queued_.size());
    // For example, with 480 rows and 30 queued, kept is min(480, 470) = 470. Rows 470 to 479 go,
    // then 30 come in, making 500.
    const int kept = std::min(rowCount(), MaxRows - added);
    if (kept < rowCount()) {
        beginRemoveRows(QModelIndex(), kept, rowCount() - 1);
        rows_.resize(static_cast<std::size_t>(kept));
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, added - 1);
    // Each text is pushed to the front in queue order, so the last one queued ends as row 0.
    for (const QString &row : queued_)
        rows_.push_front(RowOf(row));
    queued_.clear();
    endInsertRows();
}

void TrafficMonitorModel::EmptyFirstRow()
{
    if (rows_.empty())
        return;
    // Row 0 is replaced in place, so the views only repaint it and keep their rows.
    rows_.front() = Row();
    emit dataChanged(index(0, 0), index(0, ColumnCount - 1));
}

// Rows are removed rather than the model reset, which would also reset the views' columns.
void TrafficMonitorModel::Clear()
{
    queued_.clear();
    if (rows_.size() > 1) {
        beginRemoveRows(QModelIndex(), 1, rowCount() - 1);
        rows_.resize(1);
        endRemoveRows();
    }
    EmptyFirstRow();
}
