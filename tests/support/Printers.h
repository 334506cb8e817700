/*
 * Lets GoogleTest print QString, QUrl and QRect values in failure messages. They are declared in
 * Qt's namespace, so lookup by argument type finds them.
 */
#pragma once
#include <QRect>
#include <QString>
#include <QUrl>
#include <ostream>

// Readable Qt values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QUrl &url, std::ostream *out)
{
    *out << '<' << url.toString().toStdString() << '>';
}
inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ')';
}
QT_END_NAMESPACE
