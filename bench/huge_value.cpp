// A document holding one value as large as a document may be: the sample PUMP1 with the first
// channel's description grown to fill the file. Times File, Open through the main window and a click
// on the value's block, each painted once, against the reader's own time for the same files. Prints
// the minimum and median of each and their ratios to the reader's. It never fails on the figures.
// Usage: huge_value [rounds]
#include "BenchApplication.h"
#include "Milliseconds.h"
#include "Spread.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/QELT_Principal.h"
#include "mainwindow/hosting/HostedControl.h"
#include "mainwindow/hosting/VarbexForModel.h"
#include "modbusmaster/VarbexInterface.h"
#include "model/reading/CfxReader.h"
#include "model/reading/ReaderLimits.h"
#include "platform/FlexGrid.h"
#include "tests/mainwindow/RecordingShell.h"
#include "tests/mainwindow/RecordingStandardBox.h"
#include "tests/mainwindow/ScriptedFileDialogs.h"
#include "tests/support/AnsweringMsgb.h"
#include "tests/support/FakeTray.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

constexpr int DefaultRounds = 3;
const char Template[] = "QELT103.CFX";
const char Sample[] = "PUMP1.QELT103";
const char Document[] = "HUGE.QELT103";
const char GrownValue[] = "Level tank 1 (%)";
// The block that holds the grown value, second row of the configuration grid.
constexpr int GrownBlock = 2;
constexpr int GrownColumn = 7;

// The sample with its value grown until the file has the largest size a document may have.
bool WriteHugeDocument(const QString &sample, const QString &path)
{
    QFile in(sample);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    const qsizetype at = bytes.indexOf(GrownValue);
    if (at < 0)
        return false;
    const qsizetype room = MaxFileBytes - bytes.size();
    QByteArray grown;
    while (grown.size() < room)
        grown += QByteArrayLiteral("Level tank 1 (%) ");
    grown.truncate(room);
    bytes.insert(at, grown);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

void Print(const char *what, const std::vector<double> &times, const std::vector<double> &reader)
{
    const Spread spread = SpreadOf(times);
    const Spread against = SpreadOf(reader);
    std::printf("%s: min %.1f ms, median %.1f ms; %.2f x the reader's at the minimum, %.2f at the median\n",
                what, spread.min, spread.median, spread.min / against.min, spread.median / against.median);
}

} // namespace

int main(int argc, char **argv)
{
    const BenchApplication bench(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRounds;
    // The control keeps its own copy of the settings store, which follows XDG_CONFIG_HOME.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(bench.SettingsPath()));
    const QDir samples(QStringLiteral(QUORVEX_PROGRAM_DIR));
    QTemporaryDir program;
    const QString document = program.filePath(QLatin1String(Document));
    if (!QFile::copy(samples.filePath(QLatin1String(Template)), program.filePath(QLatin1String(Template))) ||
        !WriteHugeDocument(samples.filePath(QLatin1String(Sample)), document)) {
        std::fprintf(stderr, "cannot write the document\n");
        return 1;
    }

    const std::unique_ptr<_Varbex> control = CreateHostedControl(QStringLiteral(QUORVEX_PROGRAM_DIR));
    AnsweringMsgb msgb;
    RecordingShell shell;
    FakeTray tray;
    ScriptedFileDialogs dialogs;
    RecordingStandardBox standardBox;
    QELT_Principal window(*control, msgb, shell, tray, dialogs, standardBox, program.path());
    window.show();
    QCoreApplication::processEvents();

    std::vector<double> reader, open, click;
    qsizetype shownLength = 0;
    for (int round = 0; round < rounds; ++round) {
        reader.push_back(Milliseconds([&] {
            Declara_Quorvex Declara;
            Declara.PrepareForTemplate();
            VarbexForModel templateControl(*control);
            CfxReader read(Declara, templateControl);
            if (!read.PRO_Leer_INIFIle(program.filePath(QLatin1String(Template))).Fits() ||
                !read.PRO_Leer_DefaultFIle(document).Fits())
                std::printf("  (the document does not read)\n");
        }));
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{document});
        open.push_back(Milliseconds([&] {
            window.Menus->MNU_Open->trigger();
            window.grab();
        }));
        if (window.Declara.Model.FieldCount < GrownBlock || window.FLX_Configuration->Row() == GrownBlock)
            std::printf("  (the document did not open, or opened on the grown block)\n");
        click.push_back(Milliseconds([&] {
            window.FLX_Configuration->setRow(GrownBlock);
            window.grab();
        }));
        shownLength = window.FLX_Settings->TextMatrix(1, GrownColumn).size();
        window.Menus->MNU_Close->trigger();
    }

    std::printf(
        "huge_value: the grid shows a value of %lld characters from a document of %.1f MiB; %d rounds\n",
        static_cast<long long>(shownLength), QFileInfo(document).size() / (1024.0 * 1024.0), rounds);
    const Spread read = SpreadOf(reader);
    std::printf("reader: min %.1f ms, median %.1f ms\n", read.min, read.median);
    Print("File, Open, painted", open, reader);
    Print("a click on its block, painted", click, reader);
    for (const AnsweringMsgb::Shown &shown : msgb.shown)
        std::printf("  (told: %s)\n", qPrintable(shown.text));
    return 0;
}
