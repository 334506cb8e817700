#pragma once
#include <QObject>

class QWidget;

// The main window's client area from top to bottom: the line Line1, the frame Frame2 with the
// configuration grid, the splitter bar PicLineHoriz, the frame Frame3 with the settings grid; the
// status bar lies below the client area. A change of the window's size goes to Frame3 (and its
// grid) alone, in height, and to all of them in width; Frame2 keeps its height until the user drags
// the bar, which stops 1000 twips short of the client area's top and of the status bar.
class MainLayout : public QObject
{
public:
    // The widgets are children of client.
    MainLayout(QWidget &client, QWidget &Line1, QWidget &Frame2, QWidget &PicLineHoriz, QWidget &Frame3);

    // Lays the client area out for its size.
    void Form_Resize();

    // The bar's top (pixels) when the last drag ended.
    double LastBarTop = 0;

    // The layout runs: a size change, not the user, moves the configuration grid's selection.
    bool Resizing() const { return resizing_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PicLineHoriz_MouseDown();
    void PicLineHoriz_MouseMove(Qt::MouseButtons buttons, double y);
    void PicLineHoriz_MouseUp();
    void ShowBarDragged(bool dragged);

    QWidget &client_;
    QWidget &Line1_;
    QWidget &Frame2_;
    QWidget &PicLineHoriz_;
    QWidget &Frame3_;
    bool resizing_ = false;
    // The bar's top while it is dragged, pixels; the bar itself sits at the nearest whole pixel.
    double barTop_ = 0;
};
