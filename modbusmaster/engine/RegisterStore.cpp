/*
 * Holds the register values in a flat vector. ValueAt and StoreAt are the only access to it, so
 * any index outside 0..UpperBound reads as 0 and is dropped on write.
 */
#include "modbusmaster/engine/RegisterStore.h"

#include <stdexcept>

void RegisterStore::Define_DB_Analogas(std::int32_t offset_analogs, std::int32_t numero_de_analogas,
                                       bool inicializar)
{
    if (numero_de_analogas < -2 || numero_de_analogas > MaxRegisters)
        throw std::out_of_range("Subscript out of range");
    offset_ = offset_analogs;
    // Three extra slots: a count of 10 gives indices 0 to 12, so with offset 1 registers 40001 to
    // 40010 land on 1 to 10. A count of -2 leaves only index 0.
    const auto size = static_cast<std::size_t>(numero_de_analogas) + 3;
    if (inicializar)
        values_.assign(size, 0);
    else
        values_.resize(size, 0);
    dimensioned_ = true;
}

std::int64_t RegisterStore::UpperBound() const
{
    return dimensioned_ ? static_cast<std::int64_t>(values_.size()) - 1 : -1;
}

std::int32_t RegisterStore::Valor_analoga(std::int64_t direc, bool signed_value) const
{
    const std::int32_t value = ValueAt(IndexOfRegister(direc));
    // 32768 itself stays positive: only values above it read as negative.
    if (signed_value && value > 32768)
        return value - 65536;
    return value;
}

std::int64_t RegisterStore::IndexOfRegister(std::int64_t registerNumber) const
{
    return registerNumber - offset_ - 39999;
}

std::int64_t RegisterStore::IndexOfWrittenRegister(std::int64_t registerNumber)
{
    if (registerNumber >= 30000 && registerNumber < 40000)
        return registerNumber - 30000;
    // Example: 40005 and 30005 both give index 5, whatever Offset_Analogas is.
    return registerNumber - 40000;
}

std::int32_t RegisterStore::ValueAt(std::int64_t index) const
{
    if (index < 0 || index > UpperBound())
        return 0;
    return values_[static_cast<std::size_t>(index)];
}

bool RegisterStore::StoreAt(std::int64_t index, std::int32_t value)
{
    if (index < 0 || index > UpperBound())
        return false;
    values_[static_cast<std::size_t>(index)] = value;
    return true;
}

void RegisterStore::StoreWrittenValues(std::int32_t direccion, std::span<const std::int32_t> values)
{
    std::int64_t index = IndexOfWrittenRegister(direccion);
    // Values are checked one at a time, so a write that runs past the end of the store still
    // stores the part that fits.
    for (const std::int32_t value : values)
        StoreAt(index++, value);
}
