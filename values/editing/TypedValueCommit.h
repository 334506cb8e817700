#pragma once
#include "model/records/CellRecords.h"
#include <QString>
#include <cstdint>
#include <optional>

// What committing the text typed into a settings-grid cell that is no list cell does to the cell.
struct TypedValueCommit {
    // What goes to the controller while online.
    enum class Write {
        None,      // nothing: a column of no known type
        Number,    // `shown` through FUN_Text_To_Register
        Minutes,   // `minutes` through MinutesToRegister
        TextBlock, // `stored` as the text range's registers
    };

    // Refused: nothing is stored or written, and the cell keeps its old value; `message`, when not
    // empty, says why.
    bool refused = false;
    bool OutOfRange = false; // refused for lying outside the cell's own limits
    QString message;
    QString stored; // the model cell's new Text
    QString shown;  // the grid cell's new text
    Write write = Write::None;
    std::int32_t minutes = 0;
    // Limits filled in where the template left them out; the model keeps them whatever the outcome.
    std::optional<QString> MinValue;
    std::optional<QString> MaxValue;
};

// PRO_Commit_Typed_Value's rules for NewText in data cell E, by its column type and Format:
// - number path: a blank or a text that is no number (read with "." as the decimal point and no
//   group separators) is refused as lying out of range; a number is tested against the cell's
//   limits, their defaults written into empty ones, and against the register range, and stored as
//   the number text of its leading number while the grid shows it as typed; a fraction in a
//   TIMEMM or TIMESS cell is refused; a text range takes the text itself, a blank one included;
// - time path: "h:mm" tested against the cell's limits when both are given and stored normalised
//   ("1:5" is "1:05"); a blank or a text that is no time is refused as lying out of range, a
//   number in a TIMEMM or TIMESS cell takes the number path;
// - any other column type: the text as typed.
// A "," or ";" (and a line end) is stored as the blank the document holds in its place, so the
// grid shows what the document will hold. An empty limit that no default fills is read as the
// bound the message shows for it.
TypedValueCommit TypedValueCommitOf(const ConstCellRec &E, const QString &NewText);
