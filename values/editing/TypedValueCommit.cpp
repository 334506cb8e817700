/*
 * Decides what a typed cell edit does before anything is written: whether it is refused, the text
 * stored in the model and shown in the grid, which kind of online write follows, and any limits
 * filled in. TypedValueCommitOf picks the number path or the time path from the column type and
 * Format. The time path falls back to the number path for a plain number in a time-part cell, and
 * the number path hands text ranges straight to a text-block write.
 */
#include "values/editing/TypedValueCommit.h"
#include "model/scanning/Blanks.h"
#include "model/valuetexts/FormatKind.h"
#include "model/valuetexts/TimeText.h"
#include "model/writing/DocumentValueText.h"
#include "runtime/NumberReading.h"
#include "runtime/NumberText.h"
#include "runtime/WholeNumber.h"
#include "values/editing/ValueRange.h"
#include "values/registers/TimePartMerge.h"
#include <algorithm>

namespace
{

using Write = TypedValueCommit::Write;

bool IsOneOf(FormatKind kind, std::initializer_list<FormatKind> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

TypedValueCommit Stored(const QString &text, Write write)
{
    TypedValueCommit commit;
    commit.stored = commit.shown = text;
    commit.write = write;
    return commit;
}

void Refuse(TypedValueCommit &commit, const QString &message, bool outOfRange)
{
    commit.refused = true;
    commit.message = message;
    commit.OutOfRange = outOfRange;
}

// A limit as the test reads it and the message shows it; an empty one is the bound `empty`.
struct Limit {
    double value;
    QString text;
};

Limit LimitOf(const QString &stored, QLatin1String empty)
{
    // A blank limit takes the bound `empty` for both the test and the message; a limit that is
    // given shows as stored and is tested by its leading number.
    const QString text = TrimBlanks(stored).isEmpty() ? QString(empty) : stored;
    return {LeadingNumber(text), text};
}

// The defaults a cell of this column type and Format takes into its empty limits.
void FillDefaultLimits(FormatKind ct, FormatKind f, QString &min, QString &max)
{
    // Unsigned formats clamp the limits into 0 to 65535 as well as filling blanks: a max of 70000
    // becomes 65535.
    if (f == FormatKind::NumericUnsigned) {
        if (TrimBlanks(max).isEmpty() || LeadingNumber(max) > 65535)
            max = QStringLiteral("65535");
        if (TrimBlanks(min).isEmpty() || LeadingNumber(min) < 0)
            min = QStringLiteral("0");
        return;
    }
    // A time column gets these defaults only when both limits are empty (untrimmed); if one limit
    // is given, the other stays blank and LimitOf reads it as its bound.
    if (ct == FormatKind::Time && max.isEmpty() && min.isEmpty()) {
        max = QStringLiteral("32767");
        min = QStringLiteral("-32768");
    }
    if (ct == FormatKind::Numeric) {
        if (TrimBlanks(max).isEmpty())
            max = QStringLiteral("32767");
        if (TrimBlanks(min).isEmpty())
            min = QStringLiteral("-32768");
    }
}

TypedValueCommit NumberPath(const ConstCellRec &E, FormatKind ct, FormatKind f, const QString &NewText)
{
    if (E.IsAscii)
        return Stored(DocumentValueText(NewText), Write::TextBlock);
    // An emptied number cell, or a text that is no number, holds no value: it is refused as lying
    // outside every range below, rather than taken as a 0 nobody typed.
    const bool noNumber = !IsNumberText(NewText);
    // V becomes "0" only so that the readings below stay defined; noNumber still refuses it at
    // each test.
    const QString V = noNumber ? QStringLiteral("0") : NewText;
    // A minutes or seconds part is whole by the rule it merges into the register of seconds with.
    const bool timePart = IsOneOf(f, {FormatKind::TimeMinutes, FormatKind::TimeSeconds});
    if (timePart &&
        MergeTimePart(TimePart::Minutes, FullValue(V), 0).refusal == MergedTimePart::Refusal::NotWhole) {
        TypedValueCommit commit;
        Refuse(commit, TimeRangeMessage(), true);
        return commit;
    }

    TypedValueCommit commit;
    if (IsOneOf(ct, {FormatKind::Numeric, FormatKind::NumericUnsigned, FormatKind::Time})) {
        QString min = E.MinValue;
        QString max = E.MaxValue;
        FillDefaultLimits(ct, f, min, max);
        // Only limits that changed are reported, so the model keeps its own text wherever the
        // template gave one.
        if (min != E.MinValue)
            commit.MinValue = min;
        if (max != E.MaxValue)
            commit.MaxValue = max;
        const Limit lo = LimitOf(min, QLatin1String("-32768"));
        const Limit hi = LimitOf(max, QLatin1String("32767"));
        const double v = LeadingNumber(V);
        if (noNumber || v > hi.value || v < lo.value) {
            Refuse(commit, ValueRangeMessage(lo.text, hi.text), true);
            return commit;
        }
    }
    const RegisterRange range = RegisterRangeOf(E.Format);
    const double x = FullValue(V);
    // The register range is a second test: a cell limit wider than the register, such as max 40000
    // in a signed cell, still refuses 40000 here, without OutOfRange.
    if (noNumber || x < range.low || x > range.high) {
        Refuse(commit, ValueRangeMessage(range), false);
        return commit;
    }
    // Stored is the leading number rewritten, so "12.50" is stored as PlainNumberText of 12.5
    // while the grid shows "12.50".
    commit.stored = PlainNumberText(LeadingNumber(V));
    commit.shown = V;
    commit.write = Write::Number;
    return commit;
}

TypedValueCommit TimePath(const ConstCellRec &E, FormatKind ct, FormatKind f, const QString &NewText)
{
    const QString &T = NewText;
    TypedValueCommit commit;
    if (!FUN_Valid_Time_Text(T)) {
        if (f != FormatKind::Time && IsNumberText(T))
            return NumberPath(E, ct, f, NewText);
        // An emptied cell or a text that is no time holds no value, never a 0:00 nobody typed.
        Refuse(commit, TimeRangeMessage(), true);
        return commit;
    }
    std::int32_t m = 0;
    try {
        m = FUN_Text_To_Minutes(T);
    } catch (const OverflowError &) {
        Refuse(commit, TimeRangeMessage(), true);
        return commit;
    }
    // The limits bound the minute count only when both are non-blank; a single blank limit leaves
    // the time unbounded.
    if (!TrimBlanks(E.MinValue).isEmpty() && !TrimBlanks(E.MaxValue).isEmpty() &&
        (m < LeadingNumber(E.MinValue) || m > LeadingNumber(E.MaxValue))) {
        Refuse(commit, TimeRangeMessage(), true);
        return commit;
    }
    commit = Stored(FUN_Minutes_To_Text(m), Write::Minutes);
    commit.minutes = m;
    return commit;
}

} // namespace

TypedValueCommit TypedValueCommitOf(const ConstCellRec &E, const QString &NewText)
{
    const FormatKind ct = FormatKindOf(E.ColType);
    const FormatKind f = FormatKindOf(E.Format);
    const bool timeFormat = f == FormatKind::Time;
    if (IsOneOf(ct, {FormatKind::NumericUnsigned, FormatKind::Numeric, FormatKind::Ascii,
                     FormatKind::NumericOrAscii}))
        return timeFormat ? TimePath(E, ct, f, NewText) : NumberPath(E, ct, f, NewText);
    if (ct == FormatKind::Time) {
        const bool numberFormat = IsOneOf(
            f, {FormatKind::None, FormatKind::Numeric, FormatKind::Ascii, FormatKind::NumericOrAscii});
        // A time column with a number Format is typed as a number; other Formats, time parts
        // included, try the time path first.
        return numberFormat ? NumberPath(E, ct, f, NewText) : TimePath(E, ct, f, NewText);
    }
    return Stored(DocumentValueText(NewText), Write::None);
}
