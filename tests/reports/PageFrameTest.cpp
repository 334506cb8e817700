// The footer's document path and date stamp.
#include "reports/PageFrame.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace
{

TEST(PageFrame, APathOfMoreThan50CharactersIsCutInTheMiddle)
{
    const QString fifty =
        QStringLiteral("/home/op/plants/north/") + QString(23, u'x') + QStringLiteral(".qelt");
    ASSERT_EQ(fifty.size(), 50);
    EXPECT_EQ(FooterRoute(fifty), fifty.toUpper());

    const QString fiftyOne = fifty + QStringLiteral("2");
    const QString shown = FooterRoute(fiftyOne);
    EXPECT_EQ(shown, QStringLiteral("/HO...") + fiftyOne.right(48).toUpper());
    EXPECT_EQ(shown.size(), 54);
    EXPECT_EQ(FooterRoute(QString()), QString());
}

TEST(PageFrame, DateStampIsTheShortDateOfTheLocaleAndTheTimeOnThe24HourClock)
{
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

} // namespace
