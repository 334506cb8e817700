#pragma once
#include <QByteArray>
#include <QString>

// Reads a whole template or document. Returns empty on success, else the error's text; a file
// beyond MaxFileBytes, or one that is no regular file, is refused before anything is read, so no
// file can exhaust the memory.
QString ReadWholeFile(const QString &path, QByteArray &bytes);
