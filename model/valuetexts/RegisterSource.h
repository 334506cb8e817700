#pragma once
#include <cstdint>

// Reads one register of the control's store by copy (no traffic): the control's Valor_analoga
// without the signed flag, so the register's unsigned content 0 to 65535, and 0 for a register
// the store does not hold. The main window implements it over its control.
class RegisterSource
{
public:
    virtual ~RegisterSource() = default;
    virtual std::int32_t Valor_analoga(std::int32_t uni, std::int32_t direc) const = 0;
};
