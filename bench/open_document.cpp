// Opening a large document: reading a template and a document of 100 blocks x 100 rows x 8
// columns into the model, against a bare read of the same bytes split into lines. The rounds of
// each reading are interleaved, so that a slower spell of the machine weighs on both; it prints
// the minimum and median times, their ratios (goal: at most 2.5 at both), the heap the open
// document holds over the heap before it was opened (goal: at most 15 MiB), whether each goal is
// met, and the file sizes against the limit; then how long files that repeat costly lines take to
// read. It never fails on the figures.
#include "Milliseconds.h"
#include "Spread.h"
#include "model/reading/CfxReader.h"
#include "model/reading/CfxSyntax.h"
#include "model/reading/ReaderLimits.h"
#include "model/scanning/TextLines.h"
#include "model/scanning/TextScanning.h"
#include "runtime/Windows1252.h"
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace
{

constexpr int Blocks = 100;
constexpr int Rows = 100;
constexpr int Columns = 8;
constexpr int Rounds = 15;

// The goals: the model's reading against the bare one, at the minimum and at the median, and the
// heap the open document holds.
constexpr double RatioGoal = 2.5;
constexpr double HeapGoalMiB = 15;

// Sizes a register store as the control does, so that a file that sizes it costs what it would.
class StoreControl : public TemplateControl
{
public:
    void FUN_Define_Timers(std::int32_t, std::int32_t) override {}
    void Define_DB_Analogas(std::int32_t, std::int32_t count, bool, std::int32_t) override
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

// The times of one reading over all rounds.
class Times
{
public:
    void Add(double milliseconds) { times.push_back(milliseconds); }
    double Min() const { return SpreadOf(times).min; }
    double Median() const { return SpreadOf(times).median; }

private:
    std::vector<double> times;
};

void PrintTimes(const char *what, const Times &times)
{
    std::printf("%s: min %.1f ms, median %.1f ms\n", what, times.Min(), times.Median());
}

void PrintRatio(const char *what, const Times &times, const Times &against)
{
    std::printf("%s: %.2f at the minimum, %.2f at the median\n", what, times.Min() / against.Min(),
                times.Median() / against.Median());
}

const char *Verdict(bool met)
{
    return met ? "MET" : "MISSED";
}

// The sanitizers' allocator keeps the heap to itself: only a build without them counts it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool HeapCounted = false;
#else
constexpr bool HeapCounted = true;
#endif

// The bytes the heap has handed out and not yet taken back, mapped chunks included.
double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Opens the template and then the document into a new model, as File Open does.
bool Open(Declara_Quorvex &quorvex, const QString &templatePath, const QString &documentPath)
{
    StoreControl control;
    quorvex.PrepareForTemplate();
    CfxReader reader(quorvex, control);
    return reader.PRO_Leer_INIFIle(templatePath).Fits() && reader.PRO_Leer_DefaultFIle(documentPath).Fits();
}

// Reads a hostile file as a template and prints how long it took and where the reading ended.
void ReadHostile(const char *what, const QByteArray &bytes)
{
    ReadResult result;
    Times times;
    for (int round = 0; round < Rounds; ++round) {
        times.Add(Milliseconds([&] {
            StoreControl control;
            Declara_Quorvex quorvex;
            quorvex.PrepareForTemplate();
            CfxReader reader(quorvex, control);
            result = reader.ReadTemplateText(bytes, QStringLiteral("HOSTILE.CFX"));
        }));
    }
    std::printf("%s (%.1f MiB): min %.1f ms, median %.1f ms, ", what, bytes.size() / (1024.0 * 1024.0),
                times.Min(), times.Median());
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

    // Each round reads both ways, in turns of order, so that neither always comes first.
    qsizetype lineCount = 0;
    qsizetype keyLines = 0;
    bool fits = true;
    Times bare, entries, model;
    for (int round = 0; round < Rounds; ++round) {
        const auto readBare = [&] {
            bare.Add(Milliseconds(
                [&] { lineCount = BareReadAndSplit(templatePath) + BareReadAndSplit(documentPath); }));
        };
        const auto readModel = [&] {
            model.Add(Milliseconds([&] {
                Declara_Quorvex quorvex;
                fits = Open(quorvex, templatePath, documentPath) && fits;
            }));
        };
        if (round % 2 == 0) {
            readBare();
            readModel();
        } else {
            readModel();
            readBare();
        }
        entries.Add(Milliseconds(
            [&] { keyLines = ReadAndSplitToEntries(templatePath) + ReadAndSplitToEntries(documentPath); }));
    }

    const double heapBefore = HeapInUse();
    Declara_Quorvex held;
    fits = Open(held, templatePath, documentPath) && fits;
    const double heapHeld = HeapInUse() - heapBefore;

    std::printf("open_document: %d blocks x %d rows x %d columns, %lld lines (%lld key lines), read %s; "
                "%d rounds\n",
                Blocks, Rows, Columns, static_cast<long long>(lineCount), static_cast<long long>(keyLines),
                fits ? "completely" : "WITH AN EARLY END", Rounds);
    PrintTimes("bare read and split", bare);
    PrintTimes("read into the model", model);
    const double minRatio = model.Min() / bare.Min();
    const double medianRatio = model.Median() / bare.Median();
    std::printf("ratio: %.2f at the minimum, %.2f at the median (goal: at most %.1f at both): %s\n", minRatio,
                medianRatio, RatioGoal, Verdict(minRatio <= RatioGoal && medianRatio <= RatioGoal));
    PrintTimes("read and split down to the comma entries, no model", entries);
    PrintRatio("model reading against that", model, entries);
    const double heapHeldMiB = heapHeld / (1024.0 * 1024.0);
    std::printf("heap held by the open document: %.1f MB (%.2f MiB) over the heap before it (goal: at most "
                "%.0f MiB): %s\n",
                heapHeld / 1e6, heapHeldMiB, HeapGoalMiB,
                HeapCounted ? Verdict(heapHeldMiB <= HeapGoalMiB) : "NOT COUNTED in this build");
    std::printf("template %.1f MiB, document %.1f MiB; a file may have %lld MiB\n",
                QFileInfo(templatePath).size() / (1024.0 * 1024.0),
                QFileInfo(documentPath).size() / (1024.0 * 1024.0), MaxFileBytes / (1024 * 1024));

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
