#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The table content of a report, for the exports that keep text rather than pages (HTML, text, RTF,
// Excel): per block its heading lines, its column titles and one row of cell texts per data row,
// as printed (a list cell as its item's text).
struct ReportBlockTable {
    QString title;
    QStringList headings; // the lines under the title, e.g. "Edits: ..." and "Comments: ..."
    QStringList columnTitles;
    QList<QStringList> rows;
};

using ReportTable = QList<ReportBlockTable>;
