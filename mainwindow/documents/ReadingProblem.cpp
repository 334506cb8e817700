/*
 * Turns a read result into the message shown to the user.
 */
#include "mainwindow/documents/ReadingProblem.h"

#include "model/reading/ReadOutcomes.h"

QString ReadingProblem(const ReadResult &result)
{
    if (result.outcome == ReadResult::Outcome::FileMissing)
        return result.reason;
    const QString line = result.line > 0 ? QStringLiteral(", line %1").arg(result.line) : QString();
    return result.file + line + QLatin1String(": ") + result.reason;
}
