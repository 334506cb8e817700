#include "model/files/FileText.h"
#include "runtime/Windows1252.h"

QString FileText(const QByteArray &bytes)
{
    static constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
    if (bytes.startsWith(ByteOrderMark))
        return QString::fromUtf8(bytes.sliced(sizeof ByteOrderMark - 1));
    return FromWindows1252(bytes);
}
