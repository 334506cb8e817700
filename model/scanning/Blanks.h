#pragma once
#include <QString>
#include <QStringView>

// Trimming in files and value texts removes spaces at both ends and nothing else (tabs stay).
QString TrimBlanks(const QString &text);
QStringView TrimBlanks(QStringView text);

// A QString over the characters of a view without copying them, for functions that take a
// QString; valid as long as the viewed text.
inline QString Borrowed(QStringView text)
{
    return QString::fromRawData(text.data(), text.size());
}

// Equal apart from letter case (Unicode case folding, as QString compares).
bool SameText(QStringView text, QLatin1String word);
bool SameText(QStringView text, QStringView other);
