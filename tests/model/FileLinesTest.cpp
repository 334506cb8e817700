#include "model/files/FileLines.h"
#include "model/files/FileText.h"
#include "model/scanning/TextLines.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace
{

QStringList LinesOfWholeText(const QByteArray &bytes)
{
    const QString text = FileText(bytes);
    TextLines lines(text);
    QStringList read;
    QStringView line;
    while (lines.Next(line))
        read << line.toString();
    return read;
}

} // namespace

// Lines decoded one at a time are the lines of the whole decoded text, with the same ends, the
// same characters and the same empty (not null) lines.
TEST(FileLines, AreTheLinesOfTheWholeText)
{
    const QByteArray cases[] = {
        "a\r\nb\r\n",
        "a\rb",
        "a\nb\n",
        "a\r\n\r\nb",
        "a\r\r\nb",
        "a\n\rb",
        "",
        "\r\n",
        "\r",
        "\n\n\n",
        "last",
        "only\rcarriage\rreturns\r",
        "only\nline\nfeeds",
        "x=1\r\nlonger line than the first one\ry\n\r\nz",
        QByteArray("nul\0inside\r\nx", 13),
        "\x80\x81\x9F\xA0\xFF\r\n\x8D;\x9D",
        "\xEF\xBB\xBF\xE2\x82\xAC=1\r\n\xC3\xA9\rend",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF\xE2\r\n\xE2\x82",
    };
    for (const QByteArray &bytes : cases) {
        FileLines lines(bytes);
        QStringList read;
        QStringView line;
        while (lines.Next(line)) {
            EXPECT_FALSE(line.isNull()) << bytes.toHex().constData();
            read << line.toString();
        }
        EXPECT_EQ(read, LinesOfWholeText(bytes)) << bytes.toHex().constData();
    }
}
