#pragma once
#include <QString>
#include <QStringView>

// Short texts that many cells repeat, as limits, formats and values do, kept once for the life of
// the program. A QString over a pooled text copies and ends without a reference count to change,
// where every copy of a shared text changes one: a large document holds such copies by the
// hundred thousand. The pool takes texts of 1 to MaxPooledTextLength characters up to a fixed
// number of characters in all, so that no file makes it grow without bound.
constexpr qsizetype MaxPooledTextLength = 16;

// The text, over the pool's characters when the pool takes it, else a copy of its own; either way
// the same text as text.toString().
QString PooledText(QStringView text);
