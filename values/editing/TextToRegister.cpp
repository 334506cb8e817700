/*
 * Turns a typed value into the register and value written online, together with the text the model
 * keeps afterwards. FUN_Text_To_Register handles numbers on plain addresses: a time part is merged
 * with the register's current contents, a negative goes through the column's sign format, and
 * anything else is taken as a whole number. MinutesToRegister writes a minute count to a plain
 * register or to one byte of it. Both read the control's current register value only when a merge
 * needs it.
 */
#include "values/editing/TextToRegister.h"
#include "model/scanning/Blanks.h"
#include "model/valuetexts/FormatKind.h"
#include "runtime/NumberReading.h"
#include "runtime/WholeNumber.h"
#include "values/editing/ValueRange.h"
#include "values/registers/AddressRegister.h"
#include "values/registers/ByteHalfMerge.h"
#include "values/registers/CellAddress.h"
#include "values/registers/RegisterNumber.h"
#include "values/registers/SignReading.h"
#include "values/registers/TimePartMerge.h"

namespace
{

// The refused text also stays as the model text, since nothing is written.
TypedTarget Refused(const QString &message, const QString &V)
{
    return {{std::nullopt, V, message}, V};
}

// A negative x in the column's negative format, or why it has none.
std::optional<std::int32_t> NegativeForm(double x, const QString &BitsNegativeFormat, QString &refusal,
                                         const RegisterRange &range)
{
    const std::optional<SignReading> reading = SignReadingOf(BitsNegativeFormat);
    if (!reading || reading->kind == SignReading::NoSign) {
        refusal = ValueRangeMessage(range);
        return std::nullopt;
    }
    const std::optional<std::int32_t> encoded = WriteSigned(*reading, x);
    if (!encoded && reading->kind == SignReading::SignBit) {
        // With a sign bit at bit b, the message's low bound is 1 - 2^(b-1): for b = 8 the mask is
        // 128 and the range starts at -127.
        const std::int32_t mask = std::int32_t{1} << (reading->bit - 1);
        refusal = ValueRangeMessage(QString::number(1 - mask), QString::number(range.high));
    }
    return encoded;
}

} // namespace

TypedTarget FUN_Text_To_Register(const QString &V, const ConstCellRec &E, const RegisterSource &control,
                                 std::int32_t SlaveNumber)
{
    // A byte-half address gets no target here, because only the Plain form is looked up.
    const std::optional<std::int32_t> r =
        CellAddressOf(E.Address).form == AddressForm::Plain ? RegisterNumber(E.Address) : std::nullopt;
    if (!r)
        return {{std::nullopt, V, {}}, V};
    const RegisterRange range = RegisterRangeOf(E.Format);
    const FormatKind format = FormatKindOf(E.Format);
    const bool minutesPart = format == FormatKind::TimeMinutes;
    const bool secondsPart = format == FormatKind::TimeSeconds;
    const double x = FullValue(V);

    QString merged = V;
    if (minutesPart || secondsPart) {
        const MergedTimePart value = MergeTimePart(minutesPart ? TimePart::Minutes : TimePart::Seconds, x,
                                                   control.Valor_analoga(SlaveNumber, *r));
        if (value.refusal != MergedTimePart::Refusal::None)
            return Refused(TimeRangeMessage(), V);
        merged = QString::number(value.value);
    }

    QString refusal;
    // The sign test reads the merged text, so a time part is judged on the whole merged register
    // value; a negative with a blank BitsNegativeFormat goes to Whole.
    const std::optional<std::int32_t> w = FullValue(merged) < 0 && !TrimBlanks(E.BitsNegativeFormat).isEmpty()
                                              ? NegativeForm(x, E.BitsNegativeFormat, refusal, range)
                                              : Whole(LeadingNumber(merged));
    if (!w)
        return Refused(refusal.isEmpty() ? ValueRangeMessage(range) : refusal, merged);

    QString modelText = merged;
    if (minutesPart || secondsPart) {
        // The merged text counts seconds, so a merged 125 keeps 2 for TIMEMM and 5 for TIMESS.
        const std::int32_t whole = *Whole(FullValue(merged));
        modelText = QString::number(minutesPart ? whole / 60 : whole % 60);
    }
    return {{RegisterTarget{*r, *w}, merged, {}, modelText}, modelText};
}

WriteTarget MinutesToRegister(const ConstCellRec &E, std::int32_t minutes, const QString &timeText,
                              const RegisterSource &control, std::int32_t SlaveNumber)
{
    const std::optional<std::int32_t> r = AddressRegister(E.Address);
    if (!r)
        return {std::nullopt, timeText, {}};
    const CellAddress address = CellAddressOf(E.Address);
    if (address.form == AddressForm::ByteHalf) {
        if (minutes < 0 || minutes > 255)
            return {std::nullopt, timeText, TimeRangeMessage()};
        return {RegisterTarget{
                    *r, ByteHalfMerge(address.highByte, minutes, control.Valor_analoga(SlaveNumber, *r))},
                timeText,
                {}};
    }
    // A plain register takes both signed and unsigned 16-bit readings, hence the range -32768 to
    // 65535.
    if (minutes < -32768 || minutes > 65535)
        return {std::nullopt, timeText, TimeRangeMessage()};
    return {RegisterTarget{*r, minutes}, timeText, {}};
}
