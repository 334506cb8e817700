#pragma once
#include <cstdint>

// The register value that a write of one byte half sends: `byte` (0 to 255) in the high or the low
// byte, the other byte as `current`, the register's value in the control's store, holds it.
inline std::int32_t ByteHalfMerge(bool highByte, std::int32_t byte, std::int32_t current)
{
    return highByte ? byte * 256 + (current & 0xFF) : (current & ~0xFF) + byte;
}
