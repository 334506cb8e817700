#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// One register and the value a commit writes to it while online.
struct RegisterTarget {
    std::int32_t Register = 0;
    std::int32_t Value = 0;
    bool operator==(const RegisterTarget &) const = default;
};

// What a commit writes while online: a register and its value, or none when the cell's address
// names no register to write, or a refusal with the message that says why.
struct WriteTarget {
    std::optional<RegisterTarget> target;
    QString MessageValue; // the value as the status texts show it after "Write: "
    QString refusal;
    // The value the completed text shows in place of MessageValue, when that is another one.
    QString CompletedValue = {};
};
