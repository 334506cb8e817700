/*
 * Builds the page header and footer in twips from 8.5-point boxes 283 twips high and two rules.
 * The footer holds the shortened, upper-cased route and the date stamp. AddPageFrame appends them
 * to a page whose printable height places the footer.
 */
#include "reports/PageFrame.h"

#include "reports/ReportPage.h"
#include "runtime/NumberText.h"

#include <QDateTime>
#include <QLocale>

namespace
{

constexpr qsizetype LongestRoute = 50;
constexpr qsizetype RouteHead = 3;
// A path of 51 characters or more keeps its first 3 and last 48 around "...", 54 in all.
constexpr qsizetype RouteTail = 48;

// The designed page header and footer; both lines end 20 twips past the date.
constexpr double FrameFontSize = 8.5;
constexpr int FrameTextHeight = 283;
constexpr int DateLeft = 6803;
constexpr int DateWidth = 2268;
// Both rules end at 9091 twips.
constexpr int LineEnd = DateLeft + DateWidth + 20;

ReportBox FrameBox(int left, int top, int width, const QString &text, Qt::Alignment horizontal)
{
    ReportBox box;
    box.rect = QRect(left, top, width, FrameTextHeight);
    box.text = text;
    box.fontSize = FrameFontSize;
    box.alignment = horizontal | Qt::AlignVCenter;
    return box;
}

} // namespace

QString FooterRoute(const QString &path)
{
    const QString route = path.size() > LongestRoute
                              ? path.left(RouteHead) + QStringLiteral("...") + path.right(RouteTail)
                              : path;
    return route.toUpper();
}

QString DateStamp(const QDateTime &now, const QLocale &locale)
{
    // Two spaces come before an unpadded 24-hour time, as in 9:05 or 17:30.
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           now.time().toString(QStringLiteral("H:mm"));
}

void AddPageFrame(ReportPage &page, int number, int pageCount, const RunStamp &stamp, int printableHeight)
{
    page.boxes.append(FrameBox(0, 0, 1276, QStringLiteral("Quorvex"), Qt::AlignLeft));
    // "Page:  1 / " beside the count: the number keeps the blank of its sign.
    page.boxes.append(FrameBox(7512, 0, 1134,
                               QStringLiteral("Page: ") + NumberText(number) + QStringLiteral(" / "),
                               Qt::AlignRight));
    // The count starts at 8646, where the right-aligned page text ends, so the two read as one.
    page.boxes.append(FrameBox(8646, 0, 425, QString::number(pageCount), Qt::AlignLeft));
    page.lines.append(QLine(0, FrameTextHeight, LineEnd, FrameTextHeight));

    // The footer rule and texts sit PageFooterHeight above the printable bottom.
    const int footerTop = printableHeight - PageFooterHeight;
    page.lines.append(QLine(0, footerTop, LineEnd, footerTop));
    // The route box ends at 6520, which is 283 twips short of the date box at 6803.
    page.boxes.append(FrameBox(0, footerTop, 6520, stamp.route, Qt::AlignLeft));
    page.boxes.append(FrameBox(DateLeft, footerTop, DateWidth, stamp.dateStamp, Qt::AlignRight));
}
