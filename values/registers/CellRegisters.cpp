/*
 * Turns a cell's address into the range of registers its text is read from.
 */
#include "values/registers/CellRegisters.h"
#include "values/registers/CellAddress.h"
#include "values/registers/RegisterNumber.h"

std::optional<RegisterSpan> CellRegisters(const ConstCellRec &cell)
{
    const CellAddress address = CellAddressOf(cell.Address);
    if (address.form != AddressForm::Plain && address.form != AddressForm::ByteHalf)
        return std::nullopt;
    const std::optional<std::int32_t> first = RegisterNumber(address.registerText);
    if (!first)
        return std::nullopt;
    // A byte half or a non-text cell covers one register, so "40001/HI" gives 40001 to 40001.
    if (address.form == AddressForm::ByteHalf || !cell.IsAscii)
        return RegisterSpan{*first, *first};
    // A text range ends at EndAddress, which must also fit in 32 bits.
    const std::optional<std::int32_t> last = RegisterNumber(cell.EndAddress);
    if (!last)
        return std::nullopt;
    return RegisterSpan{*first, *last};
}
