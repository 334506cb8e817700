#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Templates, documents and the serial line carry one byte per character in Windows-1252. All 256
// byte values map to a character and back; the five codes Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number.
QString FromWindows1252(const QByteArray &bytes);
// The same into out, which has room for as many characters as there are bytes.
void DecodeWindows1252(QByteArrayView bytes, char16_t *out);

// Characters with no Windows-1252 byte become "?".
QByteArray ToWindows1252(const QString &text);
