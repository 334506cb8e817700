#pragma once
#include <QByteArray>
#include <QString>

// Writes the bytes to a temporary file beside path and renames it over path only when all were
// written, so a failed save leaves an existing file as it was. Returns empty on success, else the
// error's text.
QString SaveWholeFile(const QString &path, const QByteArray &bytes);
