#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// The register number of an address text: its leading number, rounded half to even. None when it
// lies outside the 32-bit range, so a bad address gives no text rather than an overflow.
std::optional<std::int32_t> RegisterNumber(const QString &addressText);
