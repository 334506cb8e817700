#pragma once
#include <QSize>
#include <QString>

class QDateTime;
class QLocale;
struct ReportPage;

// What every page of a run shows around its blocks: "Quorvex" and the page number in the header,
// the document's path and the run's date stamp in the footer.

constexpr int PageHeaderHeight = 735;
constexpr int PageFooterHeight = 360;

// The same on every page of one run.
struct RunStamp {
    QString route;     // FooterRoute
    QString dateStamp; // DateStamp
};

// The document's path as the footer shows it, in its own case (on Linux another case names another
// file); a path longer than 50 characters as its first 3, "..." and its last 48.
QString FooterRoute(const QString &path);

// The locale's short date, two blanks and the time on the 24-hour clock, "H:mm".
QString DateStamp(const QDateTime &now, const QLocale &locale);

// Adds the header and the footer of page `number` (from 1) of `pageCount` to a page whose
// printable area is `printable` twips: the footer at its bottom, nothing beyond its right edge.
void AddPageFrame(ReportPage &page, int number, int pageCount, const RunStamp &stamp, QSize printable);
