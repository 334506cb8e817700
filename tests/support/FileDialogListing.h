#pragma once
#include "platform/YieldWait.h"

#include <QFileDialog>
#include <QListView>
#include <QStringList>

// The names a file dialog lists in its folder, sorted and joined by blanks, once they are those
// expected (the dialog reads its folder and applies a filter in the background) or after a while.
inline QString Listing(QFileDialog &box, const QString &expected)
{
    auto *list = box.findChild<QListView *>(QStringLiteral("listView"));
    const auto listed = [list] {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        names.sort();
        return names.join(QLatin1Char(' '));
    };
    YieldWhile([&] { return listed() != expected; }, 10000);
    return listed();
}
