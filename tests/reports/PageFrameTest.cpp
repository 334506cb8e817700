// The page header and footer: the page number, the document's path and the date stamp.
#include "reports/layout/PageFrame.h"

#include "reports/layout/ReportPage.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace
{

// The path "/home/op/plants/north/" has 22 characters; adding 23 x's and ".qelt" makes exactly 50.
// At that length the path passes unchanged, and one more character makes it too long.
TEST(PageFrame, APathOfMoreThan50CharactersIsCutInTheMiddle)
{
    const QString fifty =
        QStringLiteral("/home/op/plants/north/") + QString(23, u'x') + QStringLiteral(".qelt");
    ASSERT_EQ(fifty.size(), 50);
    EXPECT_EQ(FooterRoute(fifty), fifty);

    const QString fiftyOne = fifty + QStringLiteral("2");
    const QString shown = FooterRoute(fiftyOne);
    // At 51 characters the footer keeps the first three characters, then "...", then the last 48
    // characters, so 3 + 3 + 48 gives 54. An empty path stays empty.
    EXPECT_EQ(shown, QStringLiteral("/ho...") + fiftyOne.right(48));
    EXPECT_EQ(shown.size(), 54);
    EXPECT_EQ(FooterRoute(QString()), QString());
}

TEST(PageFrame, DateStampIsTheShortDateOfTheLocaleAndTheTimeOnThe24HourClock)
{
    // The US stamps drop leading zeros from the date and the German one keeps them. The hour never
    // has a leading zero, as in 9:05 and 0:00, and two blanks separate the date from the time.
    const struct {
        QLocale locale;
        QDateTime now;
        const char *stamp;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QDateTime(QDate(2026, 12, 14), QTime(9, 5)),
         "12/14/26  9:05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), QDateTime(QDate(2026, 3, 1), QTime(21, 40)),
         "3/1/26  21:40"},
        {QLocale(QLocale::German, QLocale::Germany), QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
         "01.03.26  0:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateStamp(c.now, c.locale), c.stamp);
}

TEST(PageFrame, HeaderAndFooterEndAtTheDesignOrAtANarrowerMargin)
{
    const RunStamp stamp{QStringLiteral("/DOCS/A.QELT200"), QStringLiteral("1/2/26  3:04")};
    // shift is how far the right-hand boxes move left of the design, and lineEnd is where both
    // rules end.
    const struct {
        QSize printable;
        int shift;
        int lineEnd;
    } cases[] = {
        {{9360, 12960}, 0, 9091},  // Letter within inch margins: as designed
        {{9020, 13960}, 51, 9020}, // A4: the right-hand texts end at the margin
    };
    // On Letter the design's right-hand boxes end at 8646 + 425 = 9071, inside the 9360 width. On
    // A4 they must end at 9020, so they shift by 9071 - 9020 = 51.
    for (const auto &c : cases) {
        ReportPage page;
        AddPageFrame(page, 2, 12, stamp, c.printable);
        // The footer's boxes and rule sit 360 twips above the bottom of the printable height.
        const int footer = c.printable.height() - 360;
        ASSERT_EQ(page.boxes.size(), 5);
        const std::pair<QRect, QString> expected[] = {
            {{0, 0, 1276, 283}, "Quorvex"},
            {{7512 - c.shift, 0, 1134, 283}, "Page:  2 / "},
            {{8646 - c.shift, 0, 425, 283}, "12"},
            {{0, footer, 6520, 283}, "/DOCS/A.QELT200"},
            {{6803 - c.shift, footer, 2268, 283}, "1/2/26  3:04"},
        };
        for (int at = 0; at < 5; ++at) {
            EXPECT_EQ(page.boxes[at].rect, expected[at].first) << at;
            EXPECT_EQ(page.boxes[at].text, expected[at].second) << at;
        }
        EXPECT_EQ(page.boxes[1].alignment, Qt::AlignRight | Qt::AlignVCenter);
        EXPECT_EQ(page.boxes[4].alignment, Qt::AlignRight | Qt::AlignVCenter);
        // The header rule lies at 283, the header's height, and the footer rule at the footer's
        // top.
        EXPECT_EQ(page.lines, (QList<QLine>{{0, 283, c.lineEnd, 283}, {0, footer, c.lineEnd, footer}}));
    }
}

} // namespace
