#include "transfer/download/CellDownloadPlan.h"
#include "model/scanning/Blanks.h"
#include "model/valuetexts/FormatKind.h"
#include "model/valuetexts/TimeText.h"
#include "runtime/NumberReading.h"
#include "runtime/WholeNumber.h"
#include "transfer/download/AsciiBlockWrite.h"
#include "transfer/download/DownloadRangeHolding.h"
#include "transfer/download/DownloadRangeWrite.h"
#include "transfer/download/K7290Hardware.h"
#include "transfer/download/PadTo16.h"
#include "values/registers/ByteHalfMerge.h"
#include "values/registers/CellAddress.h"
#include "values/registers/RegisterNumber.h"
#include "values/registers/RegisterToText.h"
#include "values/registers/SignReading.h"
#include "values/registers/TimePartMerge.h"

namespace
{

using Kind = CellDownloadPlan::Kind;

// A register value, or why the cell's text gives none.
struct RegisterValue {
    std::int32_t value = 0;
    QString refusal;
};

CellDownloadPlan Refused(const QString &reason)
{
    return {Kind::Refused, 0, {}, reason, {}};
}

CellDownloadPlan FromWrite(Kind kind, const RegisterWrite &write)
{
    if (write.Refused())
        return Refused(write.refusal);
    return {kind, write.first, write.values, {}, {}};
}

QString NotRead(std::int32_t reg)
{
    return QStringLiteral("Register %1 was not read from the controller").arg(reg);
}

// A whole value that a register holds as it is (lowest 0) or as its 16-bit two's complement
// (lowest -32768), within `lowest` to 65535.
RegisterValue InRegister(std::optional<std::int32_t> whole, std::int32_t lowest, const QString &t)
{
    if (!whole || *whole < lowest || *whole > 65535)
        return {0, QStringLiteral("The value %1 does not fit a register").arg(t)};
    return {*whole, {}};
}

RegisterValue WholeValue(const QString &t)
{
    return InRegister(Whole(LeadingNumber(t)), -32768, t);
}

// A value as the register holds it: a negative one as its 16-bit two's complement.
RegisterValue TwosComplement(const QString &t)
{
    RegisterValue v = WholeValue(t);
    if (v.value < 0)
        v.value += 65536;
    return v;
}

RegisterValue Minutes(const QString &t)
{
    try {
        return InRegister(FUN_Text_To_Minutes(t), -32768, t);
    } catch (const OverflowError &) {
        return InRegister(std::nullopt, -32768, t);
    }
}

QString NotWhole(const QString &t)
{
    return QStringLiteral("The value %1 is not a whole number").arg(t);
}

// Why a value text holds no value for its register, or nothing when it holds one: a time is h:mm,
// every other value wholly a number. An empty text or one like "nan" or "0x10" is never sent as
// the 0 its leading number would read.
QString NoValueIn(const QString &t, bool time)
{
    if (TrimBlanks(t).isEmpty())
        return QStringLiteral("The value is empty");
    if (time)
        return FUN_Valid_Time_Text(t) ? QString() : QStringLiteral("The value %1 is not a time").arg(t);
    return IsNumberText(t) ? QString() : QStringLiteral("The value %1 is not a number").arg(t);
}

// The minutes or the seconds of a TIMEMM or TIMESS register, merged with the other part as the
// controller holds it.
RegisterValue TimePartValue(TimePart part, double typed, std::int32_t held, const QString &t)
{
    const MergedTimePart merged = MergeTimePart(part, typed, held);
    switch (merged.refusal) {
    case MergedTimePart::Refusal::None:
        return {merged.value, {}};
    case MergedTimePart::Refusal::NotWhole:
        return {0, NotWhole(t)};
    case MergedTimePart::Refusal::DoesNotFit:
        break;
    }
    return {0, part == TimePart::Minutes
                   ? QStringLiteral("The minutes %1 do not fit the register beside its seconds").arg(t)
                   : QStringLiteral("The seconds %1 do not fit the register beside its minutes").arg(t)};
}

// A register's high or low byte, merged with its other byte as the controller holds it.
RegisterValue ByteMerge(double byte, std::int32_t held, const QString &t, bool high)
{
    const std::optional<std::int32_t> whole = Whole(byte);
    if (!whole || *whole < 0 || *whole > 255)
        return {0, QStringLiteral("The %1 byte %2 does not fit 0 to 255")
                       .arg(high ? QStringLiteral("high") : QStringLiteral("low"), t)};
    return {ByteHalfMerge(high, *whole, held), {}};
}

// A negative value v in a column of negative format b, read as the grid and the live edit read it.
RegisterValue NegativeFormatValue(double v, const QString &b, const QString &t)
{
    const std::optional<SignReading> reading = SignReadingOf(b);
    if (!reading || reading->kind == SignReading::NoSign)
        return {0, QStringLiteral("The negative format %1 of the column is neither a bit count from 1 to 15 "
                                  "nor 16 or more")
                       .arg(b)};
    const std::optional<std::int32_t> value = WriteSigned(*reading, v);
    if (!value && reading->kind == SignReading::Signed16)
        return InRegister(std::nullopt, -32768, t);
    if (!value)
        return {0, QStringLiteral("The value %1 does not fit the column's %2-bit negative format")
                       .arg(t)
                       .arg(reading->bit)};
    return {*value, {}};
}

struct CellAt {
    const Declara_Quorvex &quorvex;
    const FieldRec &block;
    std::int32_t r, c;
    ConstCellRec cell;
    bool k7290;
    const FreshRegisters &fresh;

    CellDownloadPlan Single(std::int32_t reg, const RegisterValue &v) const
    {
        if (!v.refusal.isEmpty())
            return Refused(v.refusal);
        return {Kind::SingleRegister, reg, {v.value}, {}, {}};
    }

    // The write of a whole K7290 download range with the register's value replaced.
    CellDownloadPlan Range(std::int16_t BlockType, std::int32_t reg, const RegisterValue &v) const
    {
        const std::optional<DownloadBlockRec> range =
            DownloadRangeHolding(quorvex.DownloadBlocks, BlockType, reg);
        if (!range)
            return Refused(
                QStringLiteral("No %1 download range holds register %2")
                    .arg(BlockType == 0 ? QStringLiteral("numeric") : QStringLiteral("message-list"))
                    .arg(reg));
        if (!v.refusal.isEmpty())
            return Refused(v.refusal);
        return FromWrite(Kind::RegisterRange, DownloadRangeWrite(*range, reg, {v.value}, fresh));
    }

    // A part of the register merged with the rest of it as the controller holds it.
    template <typename Merge> RegisterValue Merged(std::int32_t reg, Merge merge) const
    {
        const std::optional<std::int32_t> held = fresh.Value(reg);
        if (!held)
            return {0, NotRead(reg)};
        return merge(*held);
    }

    // The minutes or seconds part `typed` merged into register `reg`.
    RegisterValue TimePartIn(std::int32_t reg, TimePart part, double typed) const
    {
        return Merged(reg, [&](std::int32_t held) { return TimePartValue(part, typed, held, cell.Text); });
    }

    CellDownloadPlan Text() const
    {
        if (!k7290)
            return FromWrite(Kind::TextBlock,
                             AsciiBlockWrite(cell.Text, cell, false, quorvex.DownloadBlocks, fresh));
        if (c < block.Cols)
            return TextPair();
        // K7290 texts come in pairs, the second after the first: the text to the left sends this one.
        if (c > 1 && block.Cells(r, c - 1).Modifiable && block.Cells(r, c - 1).IsAscii)
            return {Kind::WrittenWithNeighbour, 0, {}, {}, {}};
        return Refused(QStringLiteral("A text in the last column is written with a text to its left, and "
                                      "there is none"));
    }

    CellDownloadPlan TextPair() const
    {
        QString cellText = cell.Text;
        QString neighbourText = block.Cells(r, c + 1).Text;
        const QString joined = FUN_Pad_To_16(cellText) + FUN_Pad_To_16(neighbourText);
        CellDownloadPlan plan =
            FromWrite(Kind::TextBlock, AsciiBlockWrite(joined, cell, true, quorvex.DownloadBlocks, fresh));
        if (plan.kind == Kind::TextBlock)
            plan.padded = CellDownloadPlan::PaddedPair{cellText, neighbourText};
        return plan;
    }

    // The register value of the cell's number by its format word.
    RegisterValue FormatValue(std::int32_t reg, FormatKind f, double number) const
    {
        const QString &t = cell.Text;
        switch (f) {
        case FormatKind::Time:
            return Minutes(t);
        case FormatKind::TimeMinutes:
            return TimePartIn(reg, TimePart::Minutes, number);
        case FormatKind::TimeSeconds:
            return TimePartIn(reg, TimePart::Seconds, number);
        case FormatKind::NumericUnsigned:
            return InRegister(Whole(number), 0, t);
        default:
            return TwosComplement(t);
        }
    }

    CellDownloadPlan Plain(std::int32_t reg) const
    {
        const QString &t = cell.Text;
        const FormatKind f = FormatKindOf(cell.Format);
        if (cell.IsAscii)
            return Text();
        const QString noValue = NoValueIn(t, !cell.IsList && f == FormatKind::Time);
        if (!noValue.isEmpty())
            return Refused(noValue);
        const double number = LeadingNumber(t);
        if (cell.IsList)
            return Single(reg, WholeValue(t));
        // Off K7290 hardware a format word goes before the column's negative format; on it, after.
        if (!k7290 && HasFormatWord(cell.Format))
            return Single(reg, FormatValue(reg, f, number));
        if (number < 0 && !TrimBlanks(cell.BitsNegativeFormat).isEmpty())
            return Single(reg, NegativeFormatValue(number, cell.BitsNegativeFormat, t));
        if (k7290)
            return Range(0, reg, FormatValue(reg, f, number));
        return Single(reg, WholeValue(t));
    }

    CellDownloadPlan ByteHalf(std::int32_t reg, bool high) const
    {
        const QString noValue = NoValueIn(cell.Text, false);
        if (!noValue.isEmpty())
            return Refused(noValue);
        const RegisterValue v = Merged(reg, [&](std::int32_t held) {
            return ByteMerge(LeadingNumber(cell.Text), held, cell.Text, high);
        });
        return k7290 ? Range(1, reg, v) : Single(reg, v);
    }
};

bool OnSkipList(const Declara_Quorvex &quorvex, const QString &Address)
{
    const QString address = TrimBlanks(Address);
    for (long long i = 1; i <= quorvex.NotDownloadableCount; ++i) {
        if (TrimBlanks(quorvex.NotDownloadable(i)) == address)
            return true;
    }
    return false;
}

} // namespace

CellDownloadPlan DownloadPlanOfCell(const Declara_Quorvex &quorvex, std::int32_t n, std::int32_t r,
                                    std::int32_t c, const FreshRegisters &fresh)
{
    const FieldRec &block = quorvex.Model.Fields(n);
    const CellAt at{quorvex, block, r, c, block.Cells(r, c), IsK7290(quorvex.Model.Controller), fresh};
    const QString &a = at.cell.Address;
    if (OnSkipList(quorvex, a))
        return {Kind::NotDownloadable, 0, {}, {}, {}};
    const CellAddress address = CellAddressOf(a);
    if (address.form == AddressForm::NoRegister)
        return Refused(a.isEmpty() ? QStringLiteral("The cell has no address")
                                   : QStringLiteral("The address %1 is not a register").arg(a));
    if (address.form == AddressForm::Unreadable)
        return Refused(QStringLiteral("The address %1 is neither a register nor its HI or LO byte").arg(a));
    const std::optional<std::int32_t> reg = RegisterNumber(address.registerText);
    if (!reg)
        return Refused(QStringLiteral("The address %1 is not a register number").arg(a));
    if (address.form == AddressForm::ByteHalf)
        return at.ByteHalf(*reg, address.highByte);
    return at.Plain(*reg);
}
