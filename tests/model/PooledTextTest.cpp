/*
 * Checks PooledText, which must return a QString equal to its input whether or not the characters
 * come from a shared pool. A null input stays null and an empty one stays empty. The cases cover
 * texts up to and just past MaxPooledTextLength, a text asked for twice, a copy changed after it
 * is returned, and more distinct texts than the pool holds.
 */
#include "model/records/PooledText.h"
#include <QStringList>
#include <gtest/gtest.h>

TEST(PooledText, TheSameTextAsACopyOfItsOwn)
{
    const QString longest(MaxPooledTextLength, u'x');
    const QString tooLong(MaxPooledTextLength + 1, u'x');
    // "TIME" appears twice so that the second request can meet a pooled entry. The null view and
    // u"" must stay apart.
    const QStringView cases[] = {
        QStringView(),
        u"",
        u"TIME",
        u"-100",
        u"1000",
        u"TIME",
        u"Temperature \u00b0C",
        QStringView(longest),
        QStringView(tooLong),
    };
    for (const QStringView text : cases) {
        const QString pooled = PooledText(text);
        const QString own = text.toString();
        EXPECT_EQ(pooled, own) << own.toStdString();
        EXPECT_EQ(pooled.isNull(), own.isNull()) << own.toStdString();
    }
}

TEST(PooledText, ACopyChangesAloneAndOutlivesItsSource)
{
    QString kept;
    {
        const QString source = QStringLiteral("YES");
        QString pooled = PooledText(source);
        kept = pooled;
        // Writing to one copy must leave kept, and later answers for "YES", as they were.
        pooled[0] = u'N';
        EXPECT_EQ(pooled, "NES");
    }
    EXPECT_EQ(kept, "YES") << "changing one copy leaves the others and the pool as they were";
    EXPECT_EQ(PooledText(u"YES"), "YES");
}

TEST(PooledText, StaysRightOnceThePoolIsFull)
{
    // More distinct texts than the pool has room for: those beyond it are copies of their own.
    QStringList texts;
    // 40000 distinct texts, each asked for twice, run past the pool's room; answers must stay
    // equal either way.
    for (int i = 0; i < 40000; ++i)
        texts << QStringLiteral("text %1").arg(i);
    for (const QString &text : texts)
        ASSERT_EQ(PooledText(text), text);
    for (const QString &text : texts)
        ASSERT_EQ(PooledText(text), text) << "asked again";
}
