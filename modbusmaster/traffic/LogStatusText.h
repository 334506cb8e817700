#pragma once
#include <QString>

// The traffic monitor's log panel for the log option: "Log Data Disabled " when off, else
// "Log Data Enabled   Log File:" and the log's path, a path longer than 50 characters shown as its
// first 3 characters, "..." and its last 48.
QString LogStatusText(bool logging, const QString &logPath);
