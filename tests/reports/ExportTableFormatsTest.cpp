// The exports of the report's table content as text, read back: HTML through QTextDocument, RTF
// through unrtf, plain text as it reads.
#include "tests/support/ExportSample.h"

#include "reports/export/ExportHtml.h"
#include "reports/export/ExportRtf.h"
#include "reports/export/ExportText.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace
{

QStringList SampleTexts()
{
    QStringList texts;
    for (const ReportBlockTable &block : SampleTable()) {
        texts << block.title << block.headings << block.columnTitles;
        for (const QStringList &row : block.rows)
            texts << row;
    }
    texts.removeAll(QString());
    return texts;
}

TEST(HtmlExport, EveryTextComesBackAsTextInUtf8)
{
    const QByteArray html = HtmlFileContent(SampleTable());
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    EXPECT_FALSE(html.contains("<b>&x"));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    const QString shown = document.toPlainText();
    QString rest = shown;
    for (const QString &text : SampleTexts()) {
        // In order: each text after the one before it.
        const qsizetype at = rest.indexOf(text);
        EXPECT_GE(at, 0) << text.toStdString() << " in " << shown.toStdString();
        rest = rest.mid(at + text.size());
    }
    // The cell holding a tag is one cell of the table, not bold text.
    QTextCursor cell = document.find(QStringLiteral("<b>&x"));
    ASSERT_FALSE(cell.isNull());
    EXPECT_NE(cell.charFormat().fontWeight(), QFont::Bold);
    EXPECT_NE(cell.currentTable(), nullptr);
}

TEST(TextExport, BlocksInColumnsAsWideAsTheirWidestText)
{
    EXPECT_EQ(QString::fromUtf8(TextFileContent(SampleTable())), QStringLiteral("Block One\n"
                                                                                "Edits: 3\n"
                                                                                "Comments: kept at 40 °C\n"
                                                                                "Name       Value  Unit\n"
                                                                                "Set point  <b>&x  €\n"
                                                                                "Café       \\ { }\n"
                                                                                "Ω range    12     mA\n"
                                                                                "\n"
                                                                                "Block Two\n"
                                                                                "Only\n"
                                                                                "1\n"
                                                                                "2\n"
                                                                                "\n"
                                                                                "Empty block\n"));
}

const QRegularExpression TagPattern(QStringLiteral("<[^>]*>"));

QString WithoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Braces that open and close groups, not escaped ones, pair up: the document is one group.
bool BracesBalanced(const QByteArray &rtf)
{
    int depth = 0;
    for (qsizetype at = 0; at < rtf.size(); ++at) {
        if (rtf.at(at) == '\\')
            ++at; // the escaped character, or the first letter of a control word
        else if (rtf.at(at) == '{')
            ++depth;
        else if (rtf.at(at) == '}' && (--depth < 0 || (depth == 0 && at + 1 < rtf.trimmed().size())))
            return false;
    }
    return depth == 0;
}

TEST(RtfExport, EscapedBalancedAndReadBackWithEveryText)
{
    const QByteArray rtf = RtfFileContent(SampleTable());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(BracesBalanced(rtf));
    // Unicode with its Windows-1252 byte for older readers, or "?" where it has none.
    EXPECT_TRUE(rtf.contains("Caf\\u233\\'e9"));
    EXPECT_TRUE(rtf.contains("\\u8364\\'80"));
    EXPECT_TRUE(rtf.contains("40 \\u176\\'b0C"));
    EXPECT_TRUE(rtf.contains("\\u937?"));
    EXPECT_TRUE(rtf.contains("\\\\ \\{ \\}"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.rtf"));
    WriteFile(path, rtf);
    // unrtf's HTML keeps Unicode; it opens a cell at the cell's first word, so a cell's text may stand
    // before its tag: the texts are compared without the tags and the blanks between them.
    const QString html = ToolOutput(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
    QTextDocument document;
    document.setHtml(QString(html.mid(html.indexOf(QStringLiteral("<body>")))).remove(TagPattern));
    const QString read = WithoutBlanks(document.toPlainText());
    for (const QString &text : SampleTexts())
        EXPECT_TRUE(read.contains(WithoutBlanks(text))) << text.toStdString() << " in " << read.toStdString();
}

} // namespace
