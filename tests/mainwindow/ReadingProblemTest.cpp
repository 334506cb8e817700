/*
 * Checks the text ReadingProblem makes of a ReadResult: file, line and reason when a line is
 * known, file and reason when the line is 0, and, for a missing file, the reader's message alone
 * with no file put before it.
 */
#include "mainwindow/documents/ReadingProblem.h"
#include "model/reading/ReadOutcomes.h"

#include <gtest/gtest.h>

TEST(ReadingProblem, NamesTheFileTheLineAndTheReason)
{
    using Outcome = ReadResult::Outcome;
    const struct {
        Outcome outcome;
        int line;
        const char *reason;
        const char *text;
    } cases[] = {
        {Outcome::EndedEarly, 12, "Overflow", "/p/A.CFX, line 12: Overflow"},
        {Outcome::EndedEarly, 0, "Permission denied", "/p/A.CFX: Permission denied"},
        // The reader's message names the file itself.
        {Outcome::FileMissing, 0, "The CFX file (/p/A.CFX) was not found",
         "The CFX file (/p/A.CFX) was not found"},
    };
    for (const auto &c : cases) {
        ReadResult result;
        result.outcome = c.outcome;
        result.file = QStringLiteral("/p/A.CFX");
        result.line = c.line;
        result.reason = QString::fromLatin1(c.reason);
        // Streaming the expected text names the failing row.
        EXPECT_EQ(ReadingProblem(result), QLatin1String(c.text)) << c.text;
    }
}
