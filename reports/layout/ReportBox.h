#pragma once
#include <QColor>
#include <QRect>
#include <QString>

// One edge of a box as a report draws it.
enum class EdgeLine {
    None,
    Solid,  // black
    Dotted, // light grey, the grid around the cells
};

// One text of a report in its box, positions and sizes in twips: a label, a field, a column title
// or a cell. The text stays on one line, within the box's width less its padding.
struct ReportBox {
    QRect rect;
    QString text;
    double fontSize = 0; // points
    int padding = 0;     // inside the left and right sides, clear of the text
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor background; // none when not valid
    EdgeLine left = EdgeLine::None;
    EdgeLine top = EdgeLine::None;
    EdgeLine right = EdgeLine::None;
    EdgeLine bottom = EdgeLine::None;
};
