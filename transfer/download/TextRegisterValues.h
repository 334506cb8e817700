#pragma once
#include <QList>
#include <QString>
#include <cstdint>

// The values of `count` registers that hold a text, two characters each: the first character of a
// pair in the high byte, its Windows-1252 code taken as an unsigned byte. Positions beyond the end
// of the text are blanks; characters beyond the last register are not written.
QList<std::int32_t> TextRegisterValues(const QString &text, qsizetype count);
