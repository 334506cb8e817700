#include "model/files/FileLines.h"
#include "model/files/FileText.h"
#include "runtime/Windows1252.h"
#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

// The position of the first byte c at or after from, or the size when there is none.
qsizetype NextByte(const QByteArray &bytes, char c, qsizetype from)
{
    const void *found =
        std::memchr(bytes.constData() + from, c, static_cast<std::size_t>(bytes.size() - from));
    return found != nullptr ? static_cast<const char *>(found) - bytes.constData() : bytes.size();
}

} // namespace

FileLines::FileLines(QByteArray fileBytes)
    : bytes(std::move(fileBytes)), utf8(IsUtf8File(bytes)), utf8Text(utf8 ? FileText(bytes) : QString()),
      utf8Lines(utf8Text)
{
    if (utf8)
        bytes.clear();
}

bool FileLines::Next(QStringView &line)
{
    return utf8 ? utf8Lines.Next(line) : NextWindows1252Line(line);
}

bool FileLines::NextWindows1252Line(QStringView &line)
{
    // Windows-1252 gives CR and LF to the bytes 0x0D and 0x0A alone, so lines end where those bytes are.
    const qsizetype size = bytes.size();
    if (position >= size)
        return false;
    if (nextCr < position)
        nextCr = NextByte(bytes, '\r', position);
    if (nextLf < position)
        nextLf = NextByte(bytes, '\n', position);
    const qsizetype end = std::min(nextCr, nextLf);
    const qsizetype length = end - position;
    if (buffer.size() < static_cast<std::size_t>(length))
        buffer.resize(static_cast<std::size_t>(length));
    DecodeWindows1252(QByteArrayView(bytes.constData() + position, length), buffer.data());
    line = QStringView(buffer.data(), length);
    position = end;
    if (position < size) {
        const char ending = bytes[position++];
        if (ending == '\r' && position < size && bytes[position] == '\n')
            ++position;
    }
    return true;
}
