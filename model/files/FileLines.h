#pragma once
#include "model/scanning/TextLines.h"
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

// Walks the lines of a template's or document's bytes as the lines of its text (FileText, split
// as TextLines splits). A Windows-1252 file is decoded one line at a time into one buffer, so that
// a large file is never held as a whole text as well as its bytes; a UTF-8 file is decoded whole,
// and its bytes let go of then (the caller hands them over to make that count).
class FileLines
{
public:
    explicit FileLines(QByteArray fileBytes);
    // The next line, valid until the next call; false at the end of the file.
    bool Next(QStringView &line);

private:
    bool NextWindows1252Line(QStringView &line);

    QByteArray bytes;
    bool utf8;
    QString utf8Text;
    TextLines utf8Lines;
    qsizetype position = 0;
    // The next CR and the next LF at or after position (the size when there is none), each found
    // once: a file with only one of the two line ends is not searched again for the other one.
    qsizetype nextCr = -1;
    qsizetype nextLf = -1;
    // The characters of the last line; never empty, so that an empty line is an empty text, not
    // a null one, as a line of a whole text is.
    std::vector<char16_t> buffer = std::vector<char16_t>(1);
};
