#pragma once
#include <QByteArray>
#include <QString>

// The text of a template or document: Windows-1252, unless it starts with the UTF-8 byte-order
// mark that some editors add; then the editor saved it in UTF-8, and the mark is no text.
QString FileText(const QByteArray &bytes);

// True when the bytes start with that mark.
bool IsUtf8File(const QByteArray &bytes);
