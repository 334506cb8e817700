#pragma once
#include <QString>

// Template and document names are matched without regard to case, as on the platform they come
// from: the path itself when it names a file, else a file of its folder whose name differs only
// in letter case, else an empty text.
QString FindFileIgnoringCase(const QString &path);
