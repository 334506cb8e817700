#pragma once
#include <QByteArray>

// A compound file (OLE2 structured storage, as Office 97 writes its documents) holding one stream
// of that name in its root storage.
QByteArray CompoundFileWithStream(const char *streamName, const QByteArray &stream);
