#pragma once
#include "model/FindChar.h"
#include <QStringView>

// Walks the entries of a value between its commas, as views into it: "a,,b" gives "a", "" and
// "b"; an empty value gives one empty entry.
class CommaEntries
{
public:
    explicit CommaEntries(QStringView text) : text(text) {}
    // The next entry, false after the last.
    bool Next(QStringView &entry)
    {
        if (position > text.size())
            return false;
        qsizetype end = FindChar(text, u',', position);
        if (end < 0)
            end = text.size();
        entry = QStringView(text.data() + position, end - position);
        position = end + 1;
        return true;
    }
    // The number of entries: one more than the commas.
    static qsizetype Count(QStringView text) { return text.count(QLatin1Char(',')) + 1; }

private:
    QStringView text;
    qsizetype position = 0;
};
