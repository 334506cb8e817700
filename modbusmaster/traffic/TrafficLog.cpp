/*
 * Appends lines to a file with a fixed name in the given folder, opening and closing it for each
 * line. Mostrar_Ruta_Log makes the path appear on the monitor only on the first success after
 * construction or after a failure.
 */
#include "modbusmaster/traffic/TrafficLog.h"

#include <QDir>
#include <QFile>

TrafficLog::TrafficLog(const QString &folder) : path_(QDir(folder).filePath(QStringLiteral("logmodbus.txt")))
{
}

void TrafficLog::PRO_Escribe_Log(const QString &line, TrafficMonitorSink &monitor)
{
    QFile file(path_);
    const QByteArray bytes = line.toLatin1() + "\r\n";
    // Short-circuit evaluation means a failed open skips the write and the flush, and a short
    // write skips the flush.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Append) &&
                         file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        // Setting the flag makes the next successful line restore the "enabled" panel text.
        Mostrar_Ruta_Log = true;
        monitor.ShowLogStatus(QStringLiteral("Can´t write in Log File: ") + path_);
        return;
    }
    if (Mostrar_Ruta_Log) {
        monitor.ShowLogStatus(QStringLiteral("Log Data Enabled   Log File:") + path_);
        Mostrar_Ruta_Log = false;
    }
}
