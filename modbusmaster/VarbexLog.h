#pragma once
#include <QLoggingCategory>

// The control's logging category ("varbex"): failures a handler catches and has no one to tell.
Q_DECLARE_LOGGING_CATEGORY(VarbexLog)
