#pragma once
#include "model/valuetexts/RegisterSource.h"
#include "values/registers/ReadRegisters.h"
#include <optional>

// The controller's registers as the current download knows them: those it read from the controller,
// or wrote and saw accepted, since it began (the caller adds them to `read`). A value that merges
// with what the controller holds takes the other registers only from here, since the store alone
// may hold zeros or the values of an earlier connection.
struct FreshRegisters {
    const RegisterSource &store;
    const ReadRegisters &read;
    std::int32_t SlaveNumber = 0;

    // The register's value, 0 to 65535; none when the download has not read it.
    std::optional<std::int32_t> Value(std::int32_t reg) const
    {
        if (!read.Holds(reg))
            return std::nullopt;
        return store.Valor_analoga(SlaveNumber, reg);
    }
};
