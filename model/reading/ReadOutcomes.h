#pragma once
#include <QList>
#include <QString>
#include <stdexcept>

// What a key line did: applied (a known key, also one without effect), not recognised (passed
// over), or refused as a row of values that does not fit its block: more values than the block has
// columns, or a row beyond its last.
enum class KeyOutcome { Applied, Unknown, TooManyValues, RowBeyondBlock };

// A line of a template or document that the model cannot take: it ends the reading at that line
// with this reason.
class LineRefused : public std::runtime_error
{
public:
    explicit LineRefused(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

// How a reading of a template or document ended. File Open tells the user where a reading ended
// early; the document fits its template only when it was read to its end. A file in which the
// reader recognises no line (saved as UTF-16, no text at all, empty) is no template or document.
struct ReadResult {
    enum class Outcome {
        Complete,          // read to the end of the file
        FileMissing,       // no such file: reason holds the message to show, with messageStyle
        EndedEarly,        // a line the model cannot take ended the reading: line and reason say which
        NothingRecognised, // read to the end without a line of a template or document: reason says so
    };
    Outcome outcome = Outcome::Complete;
    QString file;
    int line = 0; // from 1; 0 when no line was read
    QString reason;
    int messageStyle = 0;
    QList<int> passedOver; // key lines not recognised: skipped without effect

    bool Fits() const { return outcome == Outcome::Complete; }
};
