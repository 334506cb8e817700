// The program as the user starts it: from the program folder, offscreen, with a settings store of
// its own. It hosts the control, registering its library, and ends cleanly when asked to close.
#include "Printers.h"

#include "modbusmaster/VarbexInterface.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

QString Setting(const QString &file, const QString &key)
{
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

TEST(Program, HostsTheControlAndClosesCleanlyWhenAsked)
{
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    const QDir programFolder(QStringLiteral(QUORVEX_PROGRAM_DIR));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", settings.path());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(programFolder.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(programFolder.filePath("quorvex"), {});
    ASSERT_TRUE(program.waitForStarted());

    // The control's library registers itself in the program's settings store when it is created.
    const QString components = settings.filePath("Components/Components.ini");
    const QString pathKey = QString::fromLatin1(VarbexClassId) + "/Path";
    const QDeadlineTimer deadline(60000);
    while (Setting(components, pathKey).isEmpty() && !deadline.hasExpired() &&
           program.state() == QProcess::Running)
        QTest::qWait(100);
    EXPECT_EQ(Setting(components, pathKey), programFolder.filePath(VarbexLibraryName));
    // Up and waiting for the user, not ended by an error.
    QTest::qWait(500);
    ASSERT_EQ(program.state(), QProcess::Running);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // It closed through its close request and unload: the window's placement is written.
    EXPECT_FALSE(Setting(settings.filePath("Quorvex/Quorvex.ini"), "MainWindow/Width").isEmpty());
}

} // namespace
