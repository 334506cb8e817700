#pragma once
#include <QString>
#include <QStringView>

// Walks the lines of a text: a line ends at CR LF, at CR alone or at LF alone; the last line
// needs no end, and a text that ends with a line end has no empty line after it.
class TextLines
{
public:
    explicit TextLines(QStringView source) : text(source) {}
    // The next line, false at the end of the text.
    bool Next(QStringView &line);

private:
    QStringView text;
    qsizetype position = 0;
};
