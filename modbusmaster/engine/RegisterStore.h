#pragma once
#include <cstdint>
#include <span>
#include <vector>

// The control's copy of the slave's holding registers (Analogas). Register number r reaches index
// r - Offset_Analogas - 39999; with the usual offset 1, register 40001 is index 1.
class RegisterStore
{
public:
    // Largest register count the store accepts: everything a 16-bit wire address can reach.
    static constexpr std::int32_t MaxRegisters = 65536;

    // Offset_Analogas := offset; the store gets indices 0 to count + 2, cleared to 0 when
    // inicializar, else keeping the values of the indices that remain. A count below -2 or above
    // MaxRegisters throws std::out_of_range and leaves the store as it was.
    void Define_DB_Analogas(std::int32_t offset_analogs, std::int32_t numero_de_analogas, bool inicializar);

    std::int32_t Offset_Analogas() const { return offset_; }
    bool IsDimensioned() const { return dimensioned_; }
    // -1 while the store is not dimensioned.
    std::int64_t UpperBound() const;

    // One register by number; 0 when the store is not dimensioned or the index lies outside it.
    // Signed: 32769..65535 read as -32767..-1; 32768 stays 32768.
    std::int32_t Valor_analoga(std::int64_t direc, bool signed_value = false) const;

    // Index of a register for polled values, single-write echoes and Valor_analoga.
    std::int64_t IndexOfRegister(std::int64_t registerNumber) const;
    // Base index of a multiple write: r - 30000 for 30000 <= r < 40000, else r - 40000 (no offset).
    static std::int64_t IndexOfWrittenRegister(std::int64_t registerNumber);

    // 0 outside the store.
    std::int32_t ValueAt(std::int64_t index) const;
    // Stores the value when the index lies inside the store; returns whether it did.
    bool StoreAt(std::int64_t index, std::int32_t value);
    // The values of a good multiple write, from its base index on; indices outside are skipped.
    void StoreWrittenValues(std::int32_t direccion, std::span<const std::int32_t> values);

private:
    std::vector<std::int32_t> values_;
    bool dimensioned_ = false;
    std::int32_t offset_ = 0;
};
