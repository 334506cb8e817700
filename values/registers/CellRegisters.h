#pragma once
#include "model/records/ModelRecords.h"
#include <cstdint>
#include <optional>

// The registers first to last behind one data cell.
struct RegisterSpan {
    std::int32_t first;
    std::int32_t last;
};

// The registers a cell's text is read from: a text range's Address to EndAddress, a plain address's
// register, a byte half's register. None for a cell without a register, a "/" that is no byte half,
// and a register number outside the 32-bit range. A text range that ends before it starts gives
// last below first.
std::optional<RegisterSpan> CellRegisters(const ConstCellRec &cell);
