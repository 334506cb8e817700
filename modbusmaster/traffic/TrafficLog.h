#pragma once
#include "modbusmaster/traffic/TrafficMonitorSink.h"
#include <QString>

// The traffic log "logmodbus.txt" in a given folder (the library's folder in the product). Every
// line is appended with CR LF; the file is created when missing and opened per line.
class TrafficLog
{
public:
    explicit TrafficLog(const QString &folder);

    QString Path() const { return path_; }

    // Appends one line. The first good line (and the first after a failure) shows
    // "Log Data Enabled   Log File:" and the path on the monitor; a failure shows
    // "Can´t write in Log File: " and the path. Never throws.
    void PRO_Escribe_Log(const QString &line, TrafficMonitorSink &monitor);

private:
    QString path_;
    bool Mostrar_Ruta_Log = true;
};
