/*
 * Converts an older document to the current layout: it swaps the blocks 1 and 2 configuration
 * lines, drops the old column-width sections and appends fixed widths. UpdatedDocumentText reads
 * the text line by line and writes each kept line with CR LF. It tracks whether the lines seen so
 * far lie in a width section, and the last header met decides that. PRO_Update_Old_File finds and
 * reads the file, then hands its bytes to UpdatedDocumentText.
 */
#include "model/writing/OldDocumentUpdater.h"
#include "model/files/CaseInsensitivePath.h"
#include "model/files/FileText.h"
#include "model/files/ReadWholeFile.h"
#include "model/reading/CfxSyntax.h"
#include "model/scanning/Blanks.h"
#include "model/scanning/TextLines.h"
#include "runtime/Windows1252.h"
#include <QStringList>

namespace
{

struct SwapRule {
    const char *literal;
    const char *replacement;
};

// Each line is replaced at most once, so the paired rules exchange blocks 1 and 2 rather than
// cancel each other out.
constexpr SwapRule SwapRules[] = {
    {"[FIELD_1_DEFAULT]", "[FIELD_2_DEFAULT]"},
    {"[FIELD_2_DEFAULT]", "[FIELD_1_DEFAULT]"},
    {"[FIELD_1_COLUMNS]", "[FIELD_2_COLUMNS]"},
    {"[FIELD_2_COLUMNS]", "[FIELD_1_COLUMNS]"},
    {"FIELD_1=,CHANNEL SETUP,YES,DESCRIPTIONS ARE STORED OFFLINE ONLY",
     "FIELD_2=,Channel Setup,Yes,Descriptions are stored offline only"},
    {"FIELD_2=,OUTPUT SETUP,YES,DESCRIPTIONS ARE STORED OFFLINE ONLY",
     "FIELD_1=,Output Setup,Yes,Descriptions are stored offline only"},
};

// The replacement for a line equal to a rule's literal apart from letter case, or null.
const char *SwapFor(QStringView line)
{
    // The literals differ from one another, so at most one rule can match a line.
    for (const SwapRule &rule : SwapRules) {
        if (SameText(line, QLatin1String(rule.literal)))
            return rule.replacement;
    }
    return nullptr;
}

bool IsWidthSectionHeader(QStringView line)
{
    try {
        // A header such as [Default_2_Columns] matches here, so every old width section is
        // dropped, whatever its block.
        return SameText(ParseSectionHeader(line).name, QLatin1String("DEFAULT_#_COLUMNS"));
    } catch (const std::exception &) {
        return false; // a header the reader would refuse is copied as it stands
    }
}

bool IsWidthLine(QStringView line)
{
    KeyLine keyLine;
    // Only lines with a key, and that key of the COL_#_WIDTH form, count as widths; any other line
    // inside a width section is kept.
    return SplitKeyLine(line, keyLine) &&
           TakeKeyNumber(TrimBlanks(keyLine.key), KeyNumberForm::Middle).Is(QLatin1String("COL_#_WIDTH"));
}

// The widths of blocks 1 to 4 in the current layout; a line of one carriage return separates them.
QStringList AppendedWidths(const QString &Ext)
{
    // Written with CR LF after it, this gives a line holding only a lone carriage return.
    const QString separator = QStringLiteral("\r");
    QStringList lines{QStringLiteral("[Default_1_Columns]"),
                      QStringLiteral("COL_1_WIDTH=1100"),
                      QStringLiteral("COL_2_WIDTH=800"),
                      QStringLiteral("COL_3_WIDTH=4415"),
                      separator,
                      QStringLiteral("[Default_2_Columns]"),
                      QStringLiteral("COL_1_WIDTH=345"),
                      QStringLiteral("COL_2_WIDTH=555"),
                      QStringLiteral("COL_3_WIDTH=495"),
                      QStringLiteral("COL_4_WIDTH=495"),
                      QStringLiteral("COL_5_WIDTH=495"),
                      QStringLiteral("COL_6_WIDTH=555"),
                      QStringLiteral("COL_7_WIDTH=1115"),
                      QStringLiteral("COL_8_WIDTH=2625"),
                      separator,
                      QStringLiteral("[Default_3_Columns]"),
                      QStringLiteral("COL_1_WIDTH=1100"),
                      QStringLiteral("COL_2_WIDTH=800"),
                      QStringLiteral("COL_3_WIDTH=4415"),
                      separator,
                      QStringLiteral("[Default_4_Columns]"),
                      QStringLiteral("COL_1_WIDTH=1100"),
                      QStringLiteral("COL_2_WIDTH=800")};
    // Ext is trimmed and compared without regard to case, so " qelt103c" also gets the single 4415
    // column; any other model gets two columns, 675 and 1695.
    if (SameText(TrimBlanks(QStringView(Ext)), QLatin1String("QELT103C")))
        lines << QStringLiteral("COL_3_WIDTH=4415");
    else
        lines << QStringLiteral("COL_3_WIDTH=675") << QStringLiteral("COL_4_WIDTH=1695");
    return lines;
}

} // namespace

QByteArray UpdatedDocumentText(const QByteArray &input, const QString &Ext)
{
    const QString text = FileText(input);
    QString output;
    // The extra room covers the appended width lines.
    output.reserve(text.size() + 1024);
    const auto write = [&output](QStringView line) {
        output += line;
        output += QLatin1String("\r\n");
    };
    TextLines lines(text);
    QStringView line;
    bool inWidthSection = false;
    while (lines.Next(line)) {
        const bool isHeader = KindOfLine(line) == CfxLineKind::Header;
        // Every header resets the flag, so a width section ends at the next header of any kind.
        if (isHeader)
            inWidthSection = IsWidthSectionHeader(line);
        // Blank lines are kept even inside a dropped width section.
        if (TrimBlanks(line).isEmpty()) {
            write(line);
        } else if (const char *replacement = SwapFor(line)) {
            write(QString::fromLatin1(replacement));
        } else if (!(inWidthSection && (isHeader || IsWidthLine(line)))) {
            write(line);
        }
    }
    // The new widths go at the end, after every kept line, whatever the old document held.
    for (const QString &appended : AppendedWidths(Ext))
        write(appended);
    return ToWindows1252(output);
}

QString UpdatedDocumentPath(const QString &BasePath, const QString &Ext)
{
    return BasePath + QStringLiteral("_Updated.") + Ext;
}

QString PRO_Update_Old_File(const QString &BasePath, const QString &Ext, QByteArray &updated)
{
    const QString inputPath = BasePath + QLatin1Char('.') + Ext;
    // An empty result means no file matches the name in any letter case.
    const QString found = FindFileIgnoringCase(inputPath);
    if (found.isEmpty())
        return QStringLiteral("File not found: ") + inputPath;
    QByteArray input;
    const QString error = ReadWholeFile(found, input);
    // On any failure, updated is left as the caller passed it.
    if (!error.isEmpty())
        return error;
    updated = UpdatedDocumentText(input, Ext);
    return QString();
}
