#pragma once
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <ostream>

// A font to show windows at, for tests that every text fits; no family means the application's own.
struct ShownFont {
    const char *name;
    const char *family;
    double pointSize;
};

inline void PrintTo(const ShownFont &font, std::ostream *out)
{
    *out << font.name;
}

// Makes the font the application's; false when the family is not installed, so that a test never
// passes at a fallback font it did not ask for.
inline bool UseFont(const ShownFont &shown)
{
    if (!shown.family)
        return true;
    QFont font(QString::fromLatin1(shown.family));
    font.setPointSizeF(shown.pointSize);
    if (font.family() != QLatin1String("Sans Serif") && QFontInfo(font).family() != font.family()) {
        ADD_FAILURE() << shown.family << ": the font is not installed (.ci/setup lists it)";
        return false;
    }
    QApplication::setFont(font);
    return true;
}
