#pragma once
#include <QLoggingCategory>

// The tool's logging category ("quorvex"): failures a command passes over and has no one to tell.
Q_DECLARE_LOGGING_CATEGORY(QuorvexLog)
