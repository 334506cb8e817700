/*
 * Checks the traffic log file logmodbus.txt in the folder given to TrafficLog. Each
 * PRO_Escribe_Log call appends its line with a CRLF ending after whatever the file already holds,
 * and reports only through the sink's log status, never as a traffic row. The status names the
 * file on the first write that succeeds and then stays quiet. Each failing write shows the failure
 * text, and the first good write after a failure names the file again.
 */
#include "modbusmaster/traffic/TrafficLog.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class RecordingMonitor : public TrafficMonitorSink
{
public:
    void AddTrafficRow(const QString &row) override { rows << row; }
    void ShowLogStatus(const QString &text) override { statuses << text; }
    QStringList rows;
    QStringList statuses;
};

// Reads the whole file, giving an empty array when it cannot be opened.
QByteArray FileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(TrafficLog, AppendsLinesAndShowsThePathOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("logmodbus.txt"));
    {
        // A file left from before, which the log must keep and append to.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier\r\n");
    }
    TrafficLog log(folder.path());
    RecordingMonitor monitor;
    EXPECT_EQ(log.Path(), path);
    log.PRO_Escribe_Log(QStringLiteral("09:00:00   ----- Starting Communication -----"), monitor);
    log.PRO_Escribe_Log(QStringLiteral("09:00:01  G  TX  01 03 "), monitor);
    EXPECT_EQ(FileContent(path),
              QByteArray(
                  "earlier\r\n09:00:00   ----- Starting Communication -----\r\n09:00:01  G  TX  01 03 \r\n"));
    // Two writes but one status: the path is shown on the first success only.
    EXPECT_EQ(monitor.statuses, QStringList{QStringLiteral("Log Data Enabled   Log File:") + path});
    EXPECT_TRUE(monitor.rows.isEmpty());
}

TEST(TrafficLog, FailureShowsItsTextAtEveryLineThenThePathAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("logmodbus.txt"));
    TrafficLog log(folder.path());
    RecordingMonitor monitor;
    log.PRO_Escribe_Log(QStringLiteral("first"), monitor);

    // A folder where the file is: the log cannot be opened (also when running as root).
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("logmodbus.txt")));
    log.PRO_Escribe_Log(QStringLiteral("second"), monitor);
    log.PRO_Escribe_Log(QStringLiteral("third"), monitor);
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("logmodbus.txt")));
    // With the folder gone the write succeeds again; the file, removed above, now holds only this
    // line.
    log.PRO_Escribe_Log(QStringLiteral("fourth"), monitor);

    const QString shown = QStringLiteral("Log Data Enabled   Log File:") + path;
    const QString failed = QStringLiteral("Can´t write in Log File: ") + path;
    EXPECT_EQ(monitor.statuses, QStringList({shown, failed, failed, shown}));
    EXPECT_EQ(FileContent(path), QByteArray("fourth\r\n"));
}
