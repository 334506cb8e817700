/*
 * Defines the logging category that handlers write caught failures to.
 */
#include "modbusmaster/VarbexLog.h"

Q_LOGGING_CATEGORY(VarbexLog, "varbex")
