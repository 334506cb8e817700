#pragma once
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Lays out a window's controls from their design in twips, spread evenly on each axis by as much
// as the control that needs the most room for its content at its font needs, so that no text is
// cut and the controls keep their places relative to each other. The design is the minimum: at a
// font that fits it, every control lands where it was designed.
class TwipsLayout
{
public:
    // A control's design in twips within its parent, and the size its content needs: by default
    // its size hint, read when the layout is applied.
    void Add(QWidget &control, const QRect &twips, const QSize &needed = QSize());

    // Places every control added, spread as much as the neediest of them asks.
    void Apply();

    // A position or length of the design in pixels, spread as the controls are.
    int X(int twips) const;
    int Y(int twips) const;
    QRect Rect(const QRect &twips) const;

private:
    struct Design {
        QWidget *control;
        QRect twips;
        QSize needed; // invalid for the size hint
    };
    std::vector<Design> designs_;
    double spreadX_ = 1;
    double spreadY_ = 1;
};
