/*
 * Defines the logging category declared in the header, named quorvex.
 */
#include "mainwindow/QuorvexLog.h"

Q_LOGGING_CATEGORY(QuorvexLog, "quorvex")
