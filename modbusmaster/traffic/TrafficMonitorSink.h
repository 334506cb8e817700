#pragma once
#include <QString>

// Where the traffic monitor window takes the control's rows and log status from. The engine
// decides whether a row is shown (monitor open and not stopped); the window just shows it.
class TrafficMonitorSink
{
public:
    virtual ~TrafficMonitorSink() = default;
    // A new first row of the frame grid; TAB separates the columns.
    virtual void AddTrafficRow(const QString &row) = 0;
    // The text of the first panel of the status bar (log file path or log failure).
    virtual void ShowLogStatus(const QString &text) = 0;
};
