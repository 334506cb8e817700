#pragma once
#include <QString>
#include <QStringView>

// What a format word of a template says: a cell's Format or a column's ColType, one set of words
// for both. Every part that goes by a format word (the reader, the grid, the editor, the download)
// reads it through FormatKindOf, so that a word means one thing everywhere.
enum class FormatKind {
    None,            // no word
    Numeric,         // "NUMERIC"
    NumericUnsigned, // "NUMERIC_UNSIGNED"
    Ascii,           // "ASCII"
    NumericOrAscii,  // "NUMERIC_OR_ASCII"
    Time,            // "TIME": h:mm of a register of minutes
    TimeMinutes,     // "TIMEMM": the minutes of a register of seconds
    TimeSeconds,     // "TIMESS": the seconds of a register of seconds
    Other,           // any other word
};

// The kind of a word in any letter case, with spaces around it, as the settings grid has always
// read a cell's Format; tabs and other characters make it another word.
FormatKind FormatKindOf(QStringView word);
inline FormatKind FormatKindOf(const QString &word)
{
    return FormatKindOf(QStringView(word));
}
