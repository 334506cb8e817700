#include "reports/layout/PageFrame.h"

#include "platform/ProductName.h"
#include "reports/layout/ReportPage.h"
#include "runtime/NumberText.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace
{

constexpr qsizetype LongestRoute = 50;
constexpr qsizetype RouteHead = 3;
constexpr qsizetype RouteTail = 48;

// The designed page header and footer: the page number and the date end at 9071 twips, and both
// lines 20 twips further.
constexpr double FrameFontSize = 8.5;
constexpr int FrameTextHeight = 283;
constexpr int DateLeft = 6803;
constexpr int DateWidth = 2268;
constexpr int RightEnd = DateLeft + DateWidth;
constexpr int LineEnd = RightEnd + 20;
// Inside the page number and the count that follows it, so that a blank is not all between them.
constexpr int CountPadding = 20;

ReportBox FrameBox(int left, int top, int width, const QString &text, Qt::Alignment horizontal,
                   int padding = 0)
{
    ReportBox box;
    box.rect = QRect(left, top, width, FrameTextHeight);
    box.text = text;
    box.fontSize = FrameFontSize;
    box.alignment = horizontal | Qt::AlignVCenter;
    box.padding = padding;
    return box;
}

} // namespace

QString FooterRoute(const QString &path)
{
    return path.size() > LongestRoute ? path.left(RouteHead) + QStringLiteral("...") + path.right(RouteTail)
                                      : path;
}

QString DateStamp(const QDateTime &now, const QLocale &locale)
{
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           now.time().toString(QStringLiteral("H:mm"));
}

void AddPageFrame(ReportPage &page, int number, int pageCount, const RunStamp &stamp, QSize printable)
{
    // On paper narrower than the design (A4 within inch margins) the texts on the right move in to
    // end at the margin, and the lines end there.
    const int shift = std::max(0, RightEnd - printable.width());
    const int lineEnd = std::min(LineEnd, printable.width());
    page.boxes.append(FrameBox(0, 0, 1276, ProductName, Qt::AlignLeft));
    // "Page:  1 / " beside the count: the number keeps the blank of its sign.
    page.boxes.append(FrameBox(7512 - shift, 0, 1134,
                               QStringLiteral("Page: ") + NumberText(number) + QStringLiteral(" / "),
                               Qt::AlignRight, CountPadding));
    page.boxes.append(
        FrameBox(8646 - shift, 0, 425, QString::number(pageCount), Qt::AlignLeft, CountPadding));
    page.lines.append(QLine(0, FrameTextHeight, lineEnd, FrameTextHeight));

    const int footerTop = printable.height() - PageFooterHeight;
    page.lines.append(QLine(0, footerTop, lineEnd, footerTop));
    page.boxes.append(FrameBox(0, footerTop, 6520, stamp.route, Qt::AlignLeft));
    page.boxes.append(FrameBox(DateLeft - shift, footerTop, DateWidth, stamp.dateStamp, Qt::AlignRight));
}
