#pragma once
#include "reports/layout/ReportBox.h"

#include <QLine>
#include <QList>

// One page of a report: its texts and its lines, in twips from the top left of the printable area.
struct ReportPage {
    QList<ReportBox> boxes;
    QList<QLine> lines;
};
