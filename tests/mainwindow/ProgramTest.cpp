// The program as the user starts it: from the program folder, offscreen, with a settings store of
// its own. It hosts the control, registering its library, and ends cleanly when asked to close.
#include "tests/support/PortOfItsOwn.h"
#include "tests/support/Printers.h"

#include "modbusmaster/VarbexInterface.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace
{

QString Setting(const QString &file, const QString &key)
{
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

// Whether process pid has a handler of its own for SIGTERM, as /proc tells by the mask of the signals
// it catches.
bool CatchesSigterm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

// A settings store of the test's own, in which the control finds a port of the test's own.
class Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings.IsValid());
        ownPort_.MapAsTheOnlyPort(settings);
    }

    // Starts the program from its folder over the settings store, and waits until it has created the
    // control (its library registers itself in the store then) and waits for the user.
    void StartProgram(QProcess &program) const
    {
        const QDir programFolder(QStringLiteral(QUORVEX_PROGRAM_DIR));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", settings.Path());
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(programFolder.path());
        program.start(programFolder.filePath("quorvex"), {});
        ASSERT_TRUE(program.waitForStarted());

        const QString components = settings.FilePath("Components/Components.ini");
        const QString pathKey = QString::fromLatin1(VarbexClassId) + "/Path";
        const QDeadlineTimer deadline(60000);
        while (Setting(components, pathKey).isEmpty() && !deadline.hasExpired() &&
               program.state() == QProcess::Running)
            QTest::qWait(100);
        EXPECT_EQ(Setting(components, pathKey), programFolder.filePath(VarbexLibraryName));
        // Up and waiting for the user, not ended by an error: it takes a SIGTERM as a close request
        // once its window is up.
        while (!CatchesSigterm(program.processId()) && !deadline.hasExpired() &&
               program.state() == QProcess::Running)
            QTest::qWait(50);
        ASSERT_EQ(program.state(), QProcess::Running);
        ASSERT_TRUE(CatchesSigterm(program.processId()));
    }

    TemporarySettings settings;

private:
    PortOfItsOwn ownPort_;
};

TEST_F(Program, HostsTheControlAndClosesCleanlyWhenAsked)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ASSERT_NO_FATAL_FAILURE(StartProgram(program));

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // It closed through its close request and unload: the window's placement is written.
    EXPECT_FALSE(Setting(settings.FilePath("Quorvex/Quorvex.ini"), "MainWindow/Width").isEmpty());
}

// A write past the process's file-size limit fails as on a full disk (the save and export tests
// show how each failure is reported) and does not end the program: here the unload writes the
// window's placement into a settings file that is already beyond the limit.
TEST_F(Program, AWritePastTheFileSizeLimitDoesNotEndIt)
{
    constexpr rlim_t Limit = 16384;
    ASSERT_TRUE(QDir(settings.Path()).mkpath("Quorvex"));
    QFile store(settings.FilePath("Quorvex/Quorvex.ini"));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    ASSERT_TRUE(store.write("[Notes]\nText=" + QByteArray(2 * Limit, 'x') + '\n') > qint64(Limit));
    store.close();
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setChildProcessModifier([] {
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = Limit;
        setrlimit(RLIMIT_FSIZE, &small);
    });
    ASSERT_NO_FATAL_FAILURE(StartProgram(program));

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by signal " << program.exitCode();
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
