#pragma once
#include "values/registers/CellAddress.h"
#include "values/registers/RegisterNumber.h"

// The register a write goes to: that of a plain address or of a byte half. None for an address of
// no such form and for a register number outside the 32-bit range.
inline std::optional<std::int32_t> AddressRegister(const QString &Address)
{
    const CellAddress address = CellAddressOf(Address);
    if (address.form != AddressForm::Plain && address.form != AddressForm::ByteHalf)
        return std::nullopt;
    return RegisterNumber(address.registerText);
}
