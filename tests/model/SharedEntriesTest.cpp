/*
 * Checks SharedEntries, which walks a comma list and, through each call to Next, fills one entry
 * as a QString of its own until the list ends. In every case here, the shared count leaves the
 * entries unchanged. Entries collects the whole walk into a list.
 */
#include "model/scanning/SharedEntries.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace
{

QStringList Entries(QStringView list, qsizetype shared)
{
    SharedEntries entries(list, shared);
    QStringList all;
    QString entry;
    while (entries.Next(entry))
        all << entry;
    return all;
}

} // namespace

TEST(SharedEntries, EntriesAsTheCommaListHasThem)
{
    const struct {
        const char *list;
        qsizetype shared;
        QStringList entries;
    } cases[] = {
        {"40001,40002/HI,40002/LO", 3, {"40001", "40002/HI", "40002/LO"}},
        {"40001,40002/HI,40002/LO", 1, {"40001", "40002/HI", "40002/LO"}},
        {"40001,40002/HI,40002/LO", 0, {"40001", "40002/HI", "40002/LO"}},
        {"a,,b,", 8, {"a", "", "b", ""}},
        {"", 8, {""}},
        {",", 1, {"", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Entries(QString::fromLatin1(c.list), c.shared), c.entries) << c.list << " " << c.shared;
}

TEST(SharedEntries, EachEntryIsATextOfItsOwn)
{
    QStringList kept;
    {
        const QString list = QStringLiteral("40001,40002,40003");
        SharedEntries entries(list, 2);
        QString entry;
        while (entries.Next(entry))
            kept << entry;
    }
    ASSERT_EQ(kept, (QStringList{"40001", "40002", "40003"})) << "the entries outlive the walk and the list";
    for (const QString &entry : kept)
        EXPECT_EQ(entry.utf16()[entry.size()], u'\0') << "characters end as a QString's must";
    kept[0].append(QLatin1String("/HI"));
    kept[1][0] = u'5';
    EXPECT_EQ(kept, (QStringList{"40001/HI", "50002", "40003"})) << "a changed entry leaves the others";

    // The walk ends before append, so alone is the only holder left and may grow in place.
    QString alone;
    {
        SharedEntries entries(u"1,2", 2);
        entries.Next(alone);
    }
    alone.append(QLatin1String("00"));
    EXPECT_EQ(alone, "100") << "the last holder of the characters may write over them";
}
