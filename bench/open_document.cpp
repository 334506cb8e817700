// Opening a large document: reading a template and a document of 100 blocks x 100 rows x 8
// columns into the model, against a bare read of the same bytes split into lines. Prints both
// times, their ratio (goal: at most 3), the file sizes against the limit and the peak memory;
// then how long files that repeat costly lines take to read. It never fails on the figures.
#include "model/CfxReader.h"
#include "model/CfxSyntax.h"
#include "model/CommaEntries.h"
#include "model/ReaderLimits.h"
#include "model/TextLines.h"
#include "runtime/Windows1252.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace
{

constexpr int Blocks = 100;
constexpr int Rows = 100;
constexpr int Columns = 8;
constexpr int Rounds = 9;

// Sizes a register store as the control does, so that a file that sizes it costs what it would.
class StoreControl : public TemplateControl
{
public:
    void FUN_Define_Timers(std::int32_t &, std::int32_t &) override {}
    void Define_DB_Analogas(std::int32_t &, std::int32_t &count, bool &, std::int32_t &) override
    {
        registers.assign(static_cast<std::size_t>(count) + 3, 0);
    }

private:
    std::vector<std::int32_t> registers;
};

int Register(int block, int row, int col)
{
    return 40001 + ((block - 1) * Rows + (row - 1)) * Columns + col - 1;
}

// Column 2 is a message list, column 3 a time, the others numbers.
QByteArray LargeTemplate()
{
    QString text = QStringLiteral(
        "[HARDWARE]\r\nCONTROLLER=K7290-64\r\n[CONFIGURATION_COLUMNS]\r\nCONFIGURATION_NC=4\r\n"
        "[CONFIGURATION_FIELDS]\r\n");
    for (int block = 1; block <= Blocks; ++block)
        text += QStringLiteral("FIELD_%1_DESC=Block %1\r\nFIELD_%1_RC=%2,%3\r\n")
                    .arg(block)
                    .arg(Rows)
                    .arg(Columns);
    for (int block = 1; block <= Blocks; ++block) {
        text += QStringLiteral("[FIELD_%1_COLUMNS]\r\n").arg(block);
        for (int col = 1; col <= Columns; ++col)
            text +=
                QStringLiteral("COL_%1_DESC=Value %1\r\nCOL_%1_WIDTH=800\r\nCOL_%1_ALIGNMENT=RIGHT\r\n"
                               "COL_%1_TYPE=NUMERIC\r\nCOL_%1_MODIFIABLE=YES\r\nCOL_%1_MDBUSREQUEST=NONE\r\n")
                    .arg(col);
        text += QStringLiteral("[FIELD_%1_CONFIGURATION]\r\n").arg(block);
        for (int row = 1; row <= Rows; ++row) {
            QStringList addresses, minimums, maximums, formats;
            for (int col = 1; col <= Columns; ++col) {
                addresses << QString::number(Register(block, row, col));
                minimums << QStringLiteral("-100");
                maximums << QStringLiteral("1000");
                formats << (col == 3 ? QStringLiteral("TIME") : QString());
            }
            text += QStringLiteral("ROWADDRESS_%1=%2\r\nROWADDRESSNUMERICMINVALUE_%1=%3\r\n"
                                   "ROWADDRESSNUMERICMAXVALUE_%1=%4\r\nROWADDRESSFORMAT_%1=%5\r\n")
                        .arg(row)
                        .arg(addresses.join(','), minimums.join(','), maximums.join(','), formats.join(','));
        }
        text += QStringLiteral("[FIELD_%1_MESSAGES]\r\n").arg(block);
        for (int row = 1; row <= Rows; ++row)
            text += QStringLiteral("ADDRESS_%1=(0)Off,(1)On,(2)Auto\r\n").arg(Register(block, row, 2));
    }
    return ToWindows1252(text);
}

QByteArray LargeDocument()
{
    QString text = QStringLiteral("[Configuration_Default]\r\n");
    for (int block = 1; block <= Blocks; ++block)
        text += QStringLiteral("FIELD_%1=,Block %1,Yes,\r\n").arg(block);
    for (int block = 1; block <= Blocks; ++block) {
        text += QStringLiteral("[Field_%1_Default]\r\n").arg(block);
        for (int row = 1; row <= Rows; ++row)
            text += QStringLiteral("ROW_%1=%2,Auto,1:30,4,5,6,7,8\r\n").arg(row).arg(row * 10);
    }
    for (int block = 1; block <= Blocks; ++block) {
        text += QStringLiteral("[Default_%1_Columns]\r\n").arg(block);
        for (int col = 1; col <= Columns; ++col)
            text += QStringLiteral("COL_%1_WIDTH=900\r\n").arg(col);
    }
    return ToWindows1252(text);
}

void Save(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

qsizetype BareReadAndSplit(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString text = FromWindows1252(file.readAll());
    QStringList lines;
    TextLines walker(text);
    QStringView line;
    while (walker.Next(line))
        lines << line.toString();
    return lines.size();
}

// For comparison: the same reading down to the comma entries of each value, one text each, without
// the model.
qsizetype ReadAndSplitToEntries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString text = FromWindows1252(file.readAll());
    std::vector<QStringList> entries;
    TextLines walker(text);
    QStringView line;
    KeyLine keyLine;
    while (walker.Next(line)) {
        if (!SplitKeyLine(line, keyLine))
            continue;
        QStringList &values = entries.emplace_back();
        CommaEntries commas(keyLine.value);
        QStringView entry;
        while (commas.Next(entry))
            values << entry.toString();
    }
    return static_cast<qsizetype>(entries.size());
}

// A file of the largest size a template or document may have, made of one line over and over.
QByteArray RepeatedToTheLimit(const QByteArray &head, const QByteArray &line)
{
    QByteArray bytes = head;
    while (bytes.size() + line.size() <= MaxFileBytes)
        bytes += line;
    return bytes;
}

template <typename Work> double BestMilliseconds(Work work)
{
    double best = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Reads a hostile file as a template and prints how long it took and where the reading ended.
void ReadHostile(const char *what, const QByteArray &bytes)
{
    ReadResult result;
    const double milliseconds = BestMilliseconds([&] {
        StoreControl control;
        Declara_Quorvex quorvex;
        quorvex.PrepareForTemplate();
        CfxReader reader(quorvex, control);
        result = reader.ReadTemplateText(bytes, QStringLiteral("HOSTILE.CFX"));
    });
    std::printf("%s (%.1f MiB): %.1f ms, ", what, bytes.size() / (1024.0 * 1024.0), milliseconds);
    if (result.Fits())
        std::printf("read completely\n");
    else
        std::printf("ended at line %d: %s\n", result.line, qPrintable(result.reason));
}

} // namespace

int main()
{
    QTemporaryDir folder;
    const QString templatePath = folder.filePath("BIG.CFX");
    const QString documentPath = folder.filePath("PLANT.BIG");
    Save(templatePath, LargeTemplate());
    Save(documentPath, LargeDocument());

    qsizetype lineCount = 0;
    const double bare = BestMilliseconds(
        [&] { lineCount = BareReadAndSplit(templatePath) + BareReadAndSplit(documentPath); });

    qsizetype keyLines = 0;
    const double entries = BestMilliseconds(
        [&] { keyLines = ReadAndSplitToEntries(templatePath) + ReadAndSplitToEntries(documentPath); });

    bool fits = false;
    const double model = BestMilliseconds([&] {
        StoreControl control;
        Declara_Quorvex quorvex;
        quorvex.PrepareForTemplate();
        CfxReader reader(quorvex, control);
        fits =
            reader.PRO_Leer_INIFIle(templatePath).Fits() && reader.PRO_Leer_DefaultFIle(documentPath).Fits();
    });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("open_document: %d blocks x %d rows x %d columns, %lld lines (%lld key lines), read %s\n",
                Blocks, Rows, Columns, static_cast<long long>(lineCount), static_cast<long long>(keyLines),
                fits ? "completely" : "WITH AN EARLY END");
    std::printf("bare read and split: %.1f ms\n", bare);
    std::printf("read into the model: %.1f ms\n", model);
    std::printf("ratio: %.2f (goal: at most 3)\n", model / bare);
    std::printf(
        "read and split down to the comma entries, no model: %.1f ms (model reading %.2f times that)\n",
        entries, model / entries);
    std::printf("template %.1f MiB, document %.1f MiB; a file may have %lld MiB\n",
                QFileInfo(templatePath).size() / (1024.0 * 1024.0),
                QFileInfo(documentPath).size() / (1024.0 * 1024.0), MaxFileBytes / (1024 * 1024));
    std::printf("peak memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);

    ReadHostile("the largest table sized over and over",
                RepeatedToTheLimit("[CONFIGURATION_FIELDS]\r\n", "FIELD_1_RC=998,998\r\n"));
    ReadHostile("the most configuration columns sized over and over",
                RepeatedToTheLimit("[CONFIGURATION_COLUMNS]\r\n", "CONFIGURATION_NC=32767\r\n"));
    ReadHostile("the largest register store sized over and over",
                RepeatedToTheLimit("[PORT_CONFIGURATION]\r\n", "HOLDINGREGISTERS=65536\r\n"));
    ReadHostile("one configuration line of commas",
                RepeatedToTheLimit("[CONFIGURATION_DEFAULT]\r\nFIELD_1=", ","));
    return 0;
}
