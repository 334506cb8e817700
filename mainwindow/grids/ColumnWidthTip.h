#pragma once
#include "mainwindow/grids/GridPointer.h"

#include <QObject>
#include <QPoint>

class FlexGrid;
class QFrame;
class QLabel;
class QMouseEvent;
class QWidget;

// While the user drags the right border of a column header in the settings grid, a tip near where
// the drag began shows the width the column is getting, in inches. The grid does the resizing; the
// tip only watches the mouse on the grid's header and cells.
class ColumnWidthTip : public QObject
{
    Q_OBJECT
public:
    // The tip is a child of tipParent (the main window's client area), hidden at first. The
    // pointer's moves over the grid are kept in pointer.
    ColumnWidthTip(FlexGrid &grid, QWidget &tipParent, GridPointer &pointer);

    void FLX_Settings_MouseMove(int Button, int Shift, double X, double Y);

    // The tip, with the caption "Width :" and the width text.
    QFrame *picTip;
    QLabel *Label1;
    QLabel *lblTip;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LeftButtonDown(const QWidget &area, const QMouseEvent &event);
    void PRO_Show_Width_Tip(double xTwips);

    FlexGrid &grid_;
    QWidget &tipParent_;
    GridPointer &pointer_;
    bool TipDragging = false;
    int TipCellLeft = 0; // twips
    QPoint TipDown;      // where the button went down, on the screen
};
