#pragma once
#include <QString>

struct ReadResult;

// Where and why a reading of a template or document did not reach the end of its file, for the
// user: the reader's own message for a missing file, else "<file>, line <n>: <reason>" (without
// the line when no line was read).
QString ReadingProblem(const ReadResult &result);
