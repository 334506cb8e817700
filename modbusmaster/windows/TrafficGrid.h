#pragma once
#include <QWidget>

class QTableView;
class TrafficMonitorModel;

// The traffic monitor's grid: the three fixed columns stay in place at the left while the byte
// columns scroll beside them. Two views on one model and one selection, scrolled together. The
// running display selects nothing; the stopped one lets the user select a range of cells.
class TrafficGrid : public QWidget
{
    Q_OBJECT
public:
    explicit TrafficGrid(TrafficMonitorModel &model, QWidget *parent = nullptr);

    QTableView &FixedView() { return *fixedView_; }
    QTableView &ByteView() { return *byteView_; }

    // Selection as in the stopped display (true) or the running one (false).
    void SetInspection(bool inspection);
    // The selection shrinks to the current cell.
    void CollapseSelection();
    // Row 0 current, scrolled to the top and to the first byte column.
    void ScrollToStart();

    // The row under a point of the grid (-1 for none), and the byte column (-1 for a fixed
    // column or none).
    int RowAt(QPoint point) const;
    int ByteColumnAt(QPoint point) const;
    // The current cell's row and the first and last column of the selection it lies in (the
    // current column alone when it lies in none); row -1 when there is no current cell.
    struct CellRun {
        int row = -1;
        int first = 0;
        int last = 0;
    };
    CellRun SelectedRun() const;

signals:
    void PointerMoved(QPoint point);
    void ButtonReleased(Qt::MouseButton button);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int FixedWidth() const;

    TrafficMonitorModel &model_;
    QTableView *fixedView_;
    QTableView *byteView_;
};
