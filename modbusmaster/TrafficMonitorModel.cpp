/*
 * Keeps the traffic monitor's rows as a table model. Each tab-separated text becomes a row of
 * cells inserted at the top, and rows past MaxRows drop off the bottom. The model always starts
 * with one row, which Clear keeps but empties. Cells from FixedColumns on are right-aligned, and
 * the others are left-aligned.
 */
#include "modbusmaster/TrafficMonitorModel.h"

namespace
{

// Splits on tabs, drops the cells past ColumnCount, then drops trailing empty cells: "A", tab,
// "B", tab gives the two cells A and B.
QStringList CellsOf(const QString &row)
{
    QStringList cells = row.split(QLatin1Char('\t'));
    if (cells.size() > TrafficMonitorModel::ColumnCount)
        cells.resize(TrafficMonitorModel::ColumnCount);
    while (!cells.isEmpty() && cells.constLast().isEmpty())
        cells.removeLast();
    return cells;
}

} // namespace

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
    const QStringList &cells = rows_[static_cast<std::size_t>(row)];
    // A short row reads as empty in its missing columns.
    return column < cells.size() ? cells[column] : QString();
}

void TrafficMonitorModel::AddRow(const QString &row)
{
    beginInsertRows(QModelIndex(), 0, 0);
    rows_.push_front(CellsOf(row));
    endInsertRows();
    if (rows_.size() > MaxRows) {
        // After the new top row goes in, rows MaxRows to the end are removed, so only the newest
        // MaxRows rows remain.
        beginRemoveRows(QModelIndex(), MaxRows, rowCount() - 1);
        rows_.resize(MaxRows);
        endRemoveRows();
    }
}

void TrafficMonitorModel::EmptyFirstRow()
{
    if (rows_.empty())
        return;
    rows_.front().clear();
    // Every column of row 0 is reported changed, since all its cells are gone.
    emit dataChanged(index(0, 0), index(0, ColumnCount - 1));
}

// Rows are removed rather than the model reset, which would also reset the views' columns.
void TrafficMonitorModel::Clear()
{
    if (rows_.size() > 1) {
        beginRemoveRows(QModelIndex(), 1, rowCount() - 1);
        rows_.resize(1);
        endRemoveRows();
    }
    EmptyFirstRow();
}
