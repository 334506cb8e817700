/*
 * Turns a file's bytes into text. UTF-8 is used only when the bytes begin with the byte-order
 * mark, and Windows-1252 is used otherwise.
 */
#include "model/files/FileText.h"
#include "runtime/Windows1252.h"

namespace
{

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

QString FileText(const QByteArray &bytes)
{
    if (IsUtf8File(bytes))
        return QString::fromUtf8(bytes.sliced(sizeof ByteOrderMark - 1));
    return FromWindows1252(bytes);
}

bool IsUtf8File(const QByteArray &bytes)
{
    return bytes.startsWith(ByteOrderMark);
}
