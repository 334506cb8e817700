#pragma once
#include <QString>

// What laying out a report needs to know of its font: how wide a text is and how high a line is,
// in twips, at a point size of the report font.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    virtual double TextWidth(const QString &text, double pointSize) const = 0;
    virtual double LineHeight(double pointSize) const = 0;
};
