/*
 * Turns the registers behind one data cell into a shown text for the settings grid and a stored
 * text for the model. FUN_Register_To_Text chooses by the address form: a plain address goes to
 * PlainTexts, a byte-half address goes to ByteHalfTexts, and every other form gives none. Both
 * reach the register store through CellPlace, which carries the cell's position, the store and the
 * unit together. The remaining functions let callers apply a column's sign reading, and
 * ShowsPlainNumber marks the cells that take it.
 */
#include "values/registers/RegisterToText.h"
#include "model/valuetexts/FormatKind.h"
#include "model/valuetexts/MessageListText.h"
#include "model/valuetexts/RegistersToAscii.h"
#include "model/valuetexts/TimeText.h"
#include "values/registers/RegisterNumber.h"

namespace
{

// Bundles one cell's position with the store and the unit, so each reading helper gets the cell,
// its register value and its value texts from one place.
struct CellPlace {
    const ModelRec &model;
    std::int32_t field, row, col;
    const RegisterSource &control;
    std::int32_t slave;

    ConstCellRec Cell() const { return model.Fields(field).Cells(row, col); }
    // None when the address text gives no register number; otherwise the store's value of that
    // register for this unit.
    std::optional<std::int32_t> Register(const QString &addressText) const
    {
        const std::optional<std::int32_t> number = RegisterNumber(addressText);
        if (!number)
            return std::nullopt;
        return control.Valor_analoga(slave, *number);
    }
    CellTexts ValueTexts(std::int32_t value) const { return CellValueTexts(model, field, row, col, value); }
};

// Reads the register by the cell's format word: TIMEMM shows whole minutes and TIMESS the
// remaining seconds two digits wide, so 125 gives "2" and "05". Formats without a text of their
// own, NUMERIC_UNSIGNED among them, give the plain decimal.
QString FormatWordText(const QString &Format, std::int32_t value)
{
    switch (FormatKindOf(Format)) {
    case FormatKind::Time:
        return FUN_Minutes_To_Text(value);
    case FormatKind::TimeMinutes:
        return QString::number(value / 60);
    case FormatKind::TimeSeconds:
        return QStringLiteral("%1").arg(value % 60, 2, 10, QLatin1Char('0'));
    default:
        return QString::number(value);
    }
}

std::optional<CellTexts> PlainTexts(const CellPlace &place)
{
    const ConstCellRec cell = place.Cell();
    // A text range needs both its first and its last register number; if either end is unreadable
    // the result is none and the cell keeps its texts.
    if (cell.IsAscii) {
        const std::optional<std::int32_t> first = RegisterNumber(cell.Address);
        const std::optional<std::int32_t> last = RegisterNumber(cell.EndAddress);
        if (!first || !last)
            return std::nullopt;
        // A byte that holds no character reads as the blank the download pads a text with, so that
        // a round trip gives the controller back no character it did not hold.
        const QString text = FUN_Registers_To_Ascii(place.control, place.slave, *first, *last, ' ');
        return CellTexts{text, text};
    }
    const std::optional<std::int32_t> value = place.Register(cell.Address);
    if (!value)
        return std::nullopt;
    // A list cell shows its message but stores the decimal value.
    if (cell.IsList)
        return place.ValueTexts(*value);
    const QString text = FormatWordText(cell.Format, *value);
    return CellTexts{text, text};
}

std::optional<CellTexts> ByteHalfTexts(const CellPlace &place, const CellAddress &address)
{
    const std::optional<std::int32_t> value = place.Register(address.registerText);
    if (!value)
        return std::nullopt;
    // The high byte is the quotient by 256 and the low byte is the lowest 8 bits, so 4660 gives 18
    // and 52.
    return place.ValueTexts(address.highByte ? *value / 256 : *value & 255);
}

} // namespace

std::optional<CellTexts> FUN_Register_To_Text(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                              std::int32_t Col, const RegisterSource &control,
                                              std::int32_t SlaveNumber)
{
    return FUN_Register_To_Text(Model, Field, Row, Col, control, SlaveNumber,
                                CellAddressOf(Model.Fields(Field).Cells(Row, Col).Address));
}

std::optional<CellTexts> FUN_Register_To_Text(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                              std::int32_t Col, const RegisterSource &control,
                                              std::int32_t SlaveNumber, const CellAddress &address)
{
    const CellPlace place{Model, Field, Row, Col, control, SlaveNumber};
    switch (address.form) {
    case AddressForm::Plain:
        return PlainTexts(place);
    case AddressForm::ByteHalf:
        return ByteHalfTexts(place, address);
    // These forms name no register to read, so they fall through to none.
    case AddressForm::Unreadable:
    case AddressForm::NoRegister:
        break;
    }
    return std::nullopt;
}

CellTexts CellValueTexts(const ModelRec &Model, std::int32_t Field, std::int32_t Row, std::int32_t Col,
                         std::int32_t value)
{
    const QString decimal = QString::number(value);
    if (Model.Fields(Field).Cells(Row, Col).IsList)
        return {ListValueText(Model, Field, Row, Col, value), decimal};
    return {decimal, decimal};
}

std::optional<QString> SignedRegisterText(const ConstCellRec &cell, const SignReading &reading,
                                          const RegisterSource &control, std::int32_t SlaveNumber)
{
    const std::optional<std::int32_t> number = RegisterNumber(cell.Address);
    if (!number)
        return std::nullopt;
    return QString::number(ReadSigned(reading, control.Valor_analoga(SlaveNumber, *number)));
}

bool HasFormatWord(const QString &Format)
{
    const FormatKind kind = FormatKindOf(Format);
    return kind == FormatKind::Time || kind == FormatKind::TimeMinutes || kind == FormatKind::TimeSeconds ||
           kind == FormatKind::NumericUnsigned;
}

bool ShowsPlainNumber(const ConstCellRec &cell)
{
    return !cell.IsAscii && !cell.IsList && !HasFormatWord(cell.Format);
}
