#pragma once
#include "platform/FlexGrid.h"

#include <QStringList>

// A grid's texts, one line per row with its cells joined by "|".
inline QStringList Texts(const FlexGrid &grid)
{
    QStringList rows;
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        rows << cells.join('|');
    }
    return rows;
}
